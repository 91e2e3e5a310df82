/*
 * Runs Recast's voxel pipeline over one tile and packs the result for Detour. The surfaces' top
 * faces become triangles, then a heightfield, a compact heightfield, regions, contours and
 * polygons with detail heights; obstacles are marked out on the compact heightfield in between.
 * Each stage reads the one before it, so their order is fixed. A failed stage returns null with a
 * message that includes what Recast logged, while a tile that runs out of walkable space returns
 * null with `error` left empty.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace plat {
namespace {

constexpr unsigned short kWalkFlag = 1;

// Collects Recast's error messages.
class BuildContext : public rcContext {
 public:
  BuildContext() : rcContext(true) {}
  std::string errors;

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category != RC_LOG_ERROR) return;
    if (!errors.empty()) errors += "; ";
    errors.append(msg, static_cast<std::size_t>(std::max(len, 0)));
  }
};

// The free function is part of the type, so each Recast object is released on whichever early
// return build_tile() takes.
template <class T, void (*Free)(T*)>
struct RcFree {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RcFree<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, RcFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RcFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RcFree<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, RcFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The slack absorbs float noise in the division: 3.0001 cells round up to 3, not 4.
int cells_up(float length, float cell) { return static_cast<int>(std::ceil(length / cell - 1e-3f)); }
// The same slack the other way: 5.9999 cells round down to 6, not 5.
int cells_down(float length, float cell) { return static_cast<int>(std::floor(length / cell + 1e-3f)); }

std::string fail(BuildContext& ctx, const char* step) {
  return std::string("the navmesh could not be built (") + step + ")" +
         (ctx.errors.empty() ? std::string() : ": " + ctx.errors);
}

}  // namespace

int NavMeshBuilder::border_cells(const NavBuildSettings& s, float cell) {
  // A radius of 0.3 with cells of 0.1 gives 3 + 3 = 6 cells. The border must be wider than the
  // radius, so that erosion from the grid's outer edge stays out of the tile itself.
  return std::max(0, cells_up(s.agent_radius, cell)) + 3;
}

unsigned char* NavMeshBuilder::build_tile(const NavTileSpec& tile, const std::vector<const NavBox*>& surfaces,
                                          const std::vector<const NavBox*>& obstacles,
                                          const NavBuildSettings& s, int& size, std::string& error) {
  error.clear();
  size = 0;
  std::vector<float> verts;
  std::vector<int> tris;
  for (const NavBox* b : surfaces) {
    const int base = static_cast<int>(verts.size() / 3);
    for (const Vec3& v : b->top_face()) verts.insert(verts.end(), {v.x, v.y, v.z});
    // Both triangles share the diagonal 0-2 and keep the upward winding of top_face(). Recast
    // reads the slope from the triangle's normal, so a face wound the other way would not count as
    // walkable.
    tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (tris.empty()) return nullptr;
  const int nverts = static_cast<int>(verts.size() / 3), ntris = static_cast<int>(tris.size() / 3);

  rcConfig cfg{};
  cfg.cs = tile.cell;
  cfg.ch = s.cell_height;
  cfg.walkableSlopeAngle = s.max_slope;
  // Height and radius round up and climb rounds down, so that whole cells lean towards the
  // stricter limit. The default settings give 36 cells of height, 6 of climb and 3 of radius; 3 is
  // the least height Recast accepts.
  cfg.walkableHeight = std::max(3, cells_up(s.agent_height, cfg.ch));
  cfg.walkableClimb = std::max(0, cells_down(s.max_climb, cfg.ch));
  cfg.walkableRadius = std::max(0, cells_up(s.agent_radius, cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 16;
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  cfg.tileSize = tile.cells;
  cfg.borderSize = border_cells(s, cfg.cs);
  // The grid covers the tile and a border on both sides: 40 + 2 * 6 = 52 cells.
  cfg.width = cfg.tileSize + 2 * cfg.borderSize;
  cfg.height = cfg.tileSize + 2 * cfg.borderSize;
  const float side = static_cast<float>(tile.cells) * cfg.cs,
              pad = static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmin[0] = tile.min.x - pad;
  cfg.bmin[1] = tile.min.y;
  cfg.bmin[2] = tile.min.z - pad;
  cfg.bmax[0] = tile.min.x + side + pad;
  cfg.bmax[1] = tile.top;
  cfg.bmax[2] = tile.min.z + side + pad;

  BuildContext ctx;
  Heightfield hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = fail(ctx, "heightfield");
    return nullptr;
  }
  // Every triangle starts as unwalkable (0); the marking step changes just those within the slope
  // limit, and the rest are still rasterised as solid ground.
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris,
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *hf,
                            cfg.walkableClimb)) {
    error = fail(ctx, "rasterise");
    return nullptr;
  }
  // This filter can make spans walkable again, so it runs before the two that take spans away; run
  // last, it could undo their work.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  Compact chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
    error = fail(ctx, "compact heightfield");
    return nullptr;
  }
  // The later stages read just the compact form, so the voxels are freed early.
  hf.reset();
  if (chf->spanCount == 0) return nullptr;

  // Carve the obstacles before the erosion, so that agents keep their radius away from them too.
  for (const NavBox* o : obstacles) {
    std::vector<float> outline;
    // The y of the outline is not used for the marking; the height range is passed separately.
    for (const Vec2& p : o->footprint()) outline.insert(outline.end(), {p.x, 0.0f, p.y});
    // Nine floats are three points; with fewer the outline has no area to carve.
    if (outline.size() < 9) continue;
    // The range reaches one agent height below the box, so ground under a low box is blocked too:
    // a box from 1.5 to 2.0 with an agent of 1.8 blocks ground from -0.3 up to 2.0.
    rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(outline.size() / 3),
                         o->min_y() - s.agent_height, o->max_y(), RC_NULL_AREA, *chf);
  }
  // Erosion changes which cells are walkable, so it precedes the distance field, which the regions
  // in turn are grown from. The || chain stops at the first step that fails.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = fail(ctx, "regions");
    return nullptr;
  }
  Contours cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
    error = fail(ctx, "contours");
    return nullptr;
  }
  if (cset->nconts == 0) return nullptr;
  PolyMesh pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
    error = fail(ctx, "polygons");
    return nullptr;
  }
  if (pmesh->npolys == 0) return nullptr;  // obstacles cover the tile
  Detail dmesh(rcAllocPolyMeshDetail());
  if (!dmesh ||
      !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
    error = fail(ctx, "detail mesh");
    return nullptr;
  }
  for (int i = 0; i < pmesh->npolys; ++i) {
    // Read the area before it is overwritten with 0. From here on the flag tells what is walkable,
    // as Detour's default filter passes no polygon without flags.
    const bool walkable = pmesh->areas[i] == RC_WALKABLE_AREA;
    pmesh->areas[i] = 0;
    pmesh->flags[i] = walkable ? kWalkFlag : 0;
  }

  dtNavMeshCreateParams p{};
  p.verts = pmesh->verts;
  p.vertCount = pmesh->nverts;
  p.polys = pmesh->polys;
  p.polyAreas = pmesh->areas;
  p.polyFlags = pmesh->flags;
  p.polyCount = pmesh->npolys;
  p.nvp = pmesh->nvp;
  p.detailMeshes = dmesh->meshes;
  p.detailVerts = dmesh->verts;
  p.detailVertsCount = dmesh->nverts;
  p.detailTris = dmesh->tris;
  p.detailTriCount = dmesh->ntris;
  // Detour takes these three in world units, unlike the cell counts in rcConfig.
  p.walkableHeight = s.agent_height;
  p.walkableRadius = s.agent_radius;
  p.walkableClimb = s.max_climb;
  p.tileX = tile.tx;
  // Detour's tile y is the second index on the ground plane, which is z here.
  p.tileY = tile.tz;
  p.tileLayer = 0;
  // The contour stage has already taken the border off these bounds, so they frame the tile and
  // not the padded grid.
  rcVcopy(p.bmin, pmesh->bmin);
  rcVcopy(p.bmax, pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  if (!dtCreateNavMeshData(&p, &data, &size)) {
    error = "the navmesh could not be built (tile data)";
    return nullptr;
  }
  return data;
}

}  // namespace plat
