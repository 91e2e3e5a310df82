/*
 * Keeps a tiled navmesh up to date and answers point, path and height queries on it. A rebuild
 * either queues the changed boxes on the existing tiles or starts a new grid; build_step then
 * works off the queue, and finish_first creates the query once a first mesh is complete. Without a
 * query there are no points or paths to find. The tiles give the walkable level, while the stored
 * surfaces give the exact height on it.
 */
#include "platform/nav/DetourNav.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/core/Log.h"

namespace plat {
namespace {
// A route through more polygons than this is cut off at its far end, and find_path reports it as
// partial.
constexpr int kMaxPolys = 1024;
constexpr int kMaxCorners = 256;
constexpr int kMaxSearchNodes = 4096;
}  // namespace

// The query comes from Detour's own allocator, so it has to go back through Detour and not through
// delete.
void DetourNav::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

DetourNav::DetourNav(NavBuildSettings settings) : settings_(settings) {}
DetourNav::~DetourNav() = default;

void DetourNav::rebuild(const std::vector<NavBox>& surfaces, const std::vector<NavBox>& obstacles,
                        const NavChange& change) {
  surfaces_ = surfaces;
  obstacles_ = obstacles;
  if (tiles_.ready() && !change.whole && tiles_.covers(surfaces)) {
    // The mesh and query stay in use meanwhile; build_step rebuilds the queued tiles.
    for (const NavBox& b : change.boxes) tiles_.queue(b);
    return;
  }
  // A new grid (the first build, or surfaces beyond the old one): built whole, at once or spread.
  query_.reset();
  // The query points into the mesh, so it is dropped before init sets up a new grid.
  pending_ = false;
  std::string error;
  if (!tiles_.init(surfaces, settings_, error)) {
    if (!error.empty()) Log::error(error);
    return;
  }
  if (first_tiles_per_frame > 0) {
    pending_ = true;  // build_step works it in
    return;
  }
  tiles_.build(-1, surfaces_, obstacles_, error);
  if (!error.empty()) Log::error(error);
  finish_first();
}

bool DetourNav::finish_first() {
  pending_ = false;
  query_.reset(dtAllocNavMeshQuery());
  if (!query_ || dtStatusFailed(query_->init(tiles_.mesh(), kMaxSearchNodes))) {
    Log::error("the navmesh query could not be set up");
    query_.reset();
    tiles_.clear();
  }
  return true;
}

bool DetourNav::build_step(bool all) {
  if (!tiles_.ready()) return true;
  std::string error;
  const int per_frame = pending_ ? first_tiles_per_frame : tiles_per_frame;
  // At least one tile is asked for per call, even with a setting of 0, so the queue keeps moving.
  tiles_.build(all ? -1 : std::max(1, per_frame), surfaces_, obstacles_, error);
  if (!error.empty()) Log::error(error);
  if (tiles_.queued() > 0) return false;
  return !pending_ || finish_first();
}

// With a radius of 0.5 and cells of 0.25, say, the margin is 1.0.
float DetourNav::change_margin() const { return settings_.agent_radius + 2.0f * settings_.cell_size; }

bool DetourNav::nearest_point(const Vec3& p, Vec3& out) const {
  if (!query_ || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  const dtQueryFilter filter;
  dtPolyRef ref = 0;
  float pt[3];
  // Detour reports success even when no polygon lies within the extent, and then leaves the
  // reference at 0, so both are checked. Passing `&p.x` relies on the three floats of Vec3 lying
  // next to each other.
  if (dtStatusFailed(query_->findNearestPoly(&p.x, &settings_.snap_extent.x, &filter, &ref, pt)) || !ref)
    return false;
  out = Vec3(pt[0], pt[1], pt[2]);
  return true;
}

NavPath DetourNav::find_path(const Vec3& from, const Vec3& to) const {
  NavPath path;
  if (!query_) return path;
  const dtQueryFilter filter;
  dtPolyRef start = 0, end = 0;
  float spos[3], epos[3];
  for (const Vec3* p : {&from, &to})
    if (!std::isfinite(p->x) || !std::isfinite(p->y) || !std::isfinite(p->z)) return path;
  if (dtStatusFailed(query_->findNearestPoly(&from.x, &settings_.snap_extent.x, &filter, &start, spos)) ||
      !start)
    return path;
  if (dtStatusFailed(query_->findNearestPoly(&to.x, &settings_.snap_extent.x, &filter, &end, epos)) || !end)
    return path;

  dtPolyRef polys[kMaxPolys];
  int npolys = 0;
  const dtStatus st = query_->findPath(start, end, spos, epos, &filter, polys, &npolys, kMaxPolys);
  if (dtStatusFailed(st) || npolys == 0) return path;
  // When the end can't be reached, Detour still succeeds and returns the way to the polygon
  // nearest to it.
  const bool partial = (st & DT_PARTIAL_RESULT) != 0 || polys[npolys - 1] != end;
  // Pulls the end point onto the last polygon reached, so that the corners end inside the
  // corridor.
  if (partial) query_->closestPointOnPoly(polys[npolys - 1], epos, epos, nullptr);

  float corners[kMaxCorners * 3];
  int ncorners = 0;
  if (dtStatusFailed(query_->findStraightPath(spos, epos, polys, npolys, corners, nullptr, nullptr, &ncorners,
                                              kMaxCorners)) ||
      ncorners == 0)
    return path;
  path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  path.corners.reserve(static_cast<std::size_t>(ncorners));
  for (int i = 0; i < ncorners; ++i) {
    Vec3 c(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
    // Detour's corner heights carry the voxel rounding, so each is replaced by the exact floor
    // height.
    c.y = ground_height(c);
    path.corners.push_back(c);
  }
  return path;
}

float DetourNav::ground_height(const Vec3& p) const {
  // The level: the navmesh's own (voxel-rounded) height nearest to `p`.
  float level = p.y;
  if (query_) {
    const dtQueryFilter filter;
    // Half sizes: the search reaches 0.5 to each side, and one agent height up and down.
    const float extent[3] = {0.5f, settings_.agent_height, 0.5f};
    dtPolyRef ref = 0;
    float pt[3];
    if (dtStatusSucceed(query_->findNearestPoly(&p.x, extent, &filter, &ref, pt)) && ref) level = pt[1];
  }
  // The exact height: the top face of the surface nearest to that level.
  const float tolerance = settings_.max_climb + 2.0f * settings_.cell_height;
  // With a level of 2.05, a tolerance of 0.6 and top faces at 2.0 and 5.0, the gaps are 0.05 and
  // 2.95, so 2.0 wins. When no face is within the tolerance, the level itself is returned.
  float best = level, best_gap = tolerance;
  for (const NavBox& s : surfaces_) {
    float y;
    if (!s.top_height_at(p.x, p.z, y)) continue;
    const float gap = std::abs(y - level);
    if (gap <= best_gap) best = y, best_gap = gap;
  }
  return best;
}

}  // namespace plat
