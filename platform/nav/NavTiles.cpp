/*
 * Splits the ground under a set of boxes into square tiles and builds a Detour mesh for them piece
 * by piece. init sizes the grid, allocates an empty mesh and queues every tile; build then takes
 * tiles from the front of the queue and swaps their mesh data. Later changes go through queue,
 * which marks the tiles a box can affect, while covers tells whether the grid still fits the
 * surfaces. A null mesh means there is no grid, and then queue and build do nothing.
 */
#include "platform/nav/NavTiles.h"

#include <algorithm>
#include <cmath>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include "platform/nav/NavMeshBuilder.h"

namespace plat {
namespace {
// Slack against float rounding: a fraction of a tile when counting tiles, world units when
// comparing bounds.
constexpr float kEdge = 1e-3f;

unsigned next_pow2(unsigned v) {
  // Rounds up and leaves exact powers alone: 30 gives 32, 32 stays 32, and 0 gives 1.
  unsigned p = 1;
  while (p < v) p <<= 1;
  return p;
}
int log2_of(unsigned v) {
  int r = 0;
  while ((1u << (r + 1)) <= v) ++r;
  return r;
}
}  // namespace

// Detour allocates the mesh with its own allocator, so plain delete must not be used on it.
void NavTiles::MeshDeleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }

NavTiles::NavTiles() = default;
NavTiles::~NavTiles() = default;

NavTiles::Rect NavTiles::outline(const NavBox& b) {
  // Starts inside out so that the first corner sets all four sides; using every corner keeps a
  // rotated box fully covered.
  Rect r{1e30f, 1e30f, -1e30f, -1e30f};
  for (const Vec3& c : b.corners()) {
    r.min_x = std::min(r.min_x, c.x);
    r.max_x = std::max(r.max_x, c.x);
    r.min_z = std::min(r.min_z, c.z);
    r.max_z = std::max(r.max_z, c.z);
  }
  return r;
}

void NavTiles::clear() {
  mesh_.reset();
  queue_.clear();
  queued_.clear();
  tiles_x_ = tiles_z_ = 0;
}

bool NavTiles::init(const std::vector<NavBox>& surfaces, const NavBuildSettings& s, std::string& error) {
  clear();
  error.clear();
  settings_ = s;
  // No surface is not a failure: error stays empty and the grid stays cleared.
  if (surfaces.empty()) return false;
  float lo_y = 1e30f, hi_y = -1e30f;
  min_x_ = min_z_ = 1e30f;
  max_x_ = max_z_ = -1e30f;
  for (const NavBox& b : surfaces) {
    const Rect r = outline(b);
    min_x_ = std::min(min_x_, r.min_x);
    min_z_ = std::min(min_z_, r.min_z);
    max_x_ = std::max(max_x_, r.max_x);
    max_z_ = std::max(max_z_, r.max_z);
    for (const Vec3& v : b.top_face()) lo_y = std::min(lo_y, v.y), hi_y = std::max(hi_y, v.y);
  }
  // One unit of margin below the lowest floor, and above the highest one room for an agent plus
  // one unit. covers subtracts the same margins.
  bottom_ = lo_y - 1.0f;
  top_ = hi_y + s.agent_height + 1.0f;
  const float extent = std::max(max_x_ - min_x_, max_z_ - min_z_);
  // Large areas get coarser cells so that the longer side stays within max_cells: 400 units at
  // 2000 cells gives 0.2 even if 0.1 was asked for.
  cell_ = std::max(s.cell_size, extent / static_cast<float>(std::max(s.max_cells, 16)));
  const int cells = std::max(8, s.tile_cells);
  side_ = static_cast<float>(cells) * cell_;
  border_ = static_cast<float>(NavMeshBuilder::border_cells(s, cell_)) * cell_;
  // A span of 2.0004 tiles counts as 2, not 3, and a span of zero still gets one tile.
  tiles_x_ = std::max(1, static_cast<int>(std::ceil((max_x_ - min_x_) / side_ - kEdge)));
  tiles_z_ = std::max(1, static_cast<int>(std::ceil((max_z_ - min_z_) / side_ - kEdge)));

  const unsigned tiles = next_pow2(static_cast<unsigned>(tiles_x_ * tiles_z_));
  const int tile_bits = std::min(log2_of(tiles), 14);
  if (tile_bits >= 14 && static_cast<unsigned>(tiles_x_ * tiles_z_) > (1u << 14)) {
    error = "the navmesh could not be built: the walkable space needs more than 16384 tiles";
    clear();
    return false;
  }
  dtNavMeshParams params{};
  params.orig[0] = min_x_;
  params.orig[1] = bottom_;
  params.orig[2] = min_z_;
  params.tileWidth = side_;
  params.tileHeight = side_;
  params.maxTiles = static_cast<int>(tiles);
  // Tile and polygon bits share 22 bits of a 32-bit Detour reference, because Detour refuses a
  // mesh with fewer than 10 left for the salt. A grid of 6 by 5 tiles rounds up to 32, takes 5
  // bits and leaves 17, so 131072 polygons per tile.
  params.maxPolys = 1 << (22 - tile_bits);
  mesh_.reset(dtAllocNavMesh());
  if (!mesh_ || dtStatusFailed(mesh_->init(&params))) {
    error = "the navmesh could not be built (tile grid)";
    clear();
    return false;
  }
  queued_.assign(static_cast<std::size_t>(tiles_x_ * tiles_z_), 0);
  for (int tz = 0; tz < tiles_z_; ++tz)
    for (int tx = 0; tx < tiles_x_; ++tx) {
      queue_.emplace_back(tx, tz);
      queued_[static_cast<std::size_t>(tz * tiles_x_ + tx)] = 1;
    }
  return true;
}

bool NavTiles::covers(const std::vector<NavBox>& surfaces) const {
  if (!mesh_) return false;
  for (const NavBox& b : surfaces) {
    const Rect r = outline(b);
    if (r.min_x < min_x_ - kEdge || r.min_z < min_z_ - kEdge || r.max_x > max_x_ + kEdge ||
        r.max_z > max_z_ + kEdge)
      return false;
    // With the margins taken off again, this compares with the lowest and highest floor that init
    // saw.
    for (const Vec3& v : b.top_face())
      if (v.y < bottom_ + 1.0f - kEdge || v.y > top_ - settings_.agent_height - 1.0f + kEdge) return false;
  }
  return true;
}

std::pair<int, int> NavTiles::tile_range(float lo, float hi, float origin) const {
  return {static_cast<int>(std::floor((lo - origin) / side_)),
          static_cast<int>(std::floor((hi - origin) / side_))};
}

void NavTiles::queue(const NavBox& box) {
  if (!mesh_) return;
  const Rect r = outline(box);
  // Widened by the border because a tile also reads that far beyond its edges. With side 3.2,
  // border 0.6 and origin 0, a box from 3.5 to 4.0 widens to 2.9 to 4.6 and queues tiles 0 and 1.
  auto [x0, x1] = tile_range(r.min_x - border_, r.max_x + border_, min_x_);
  auto [z0, z1] = tile_range(r.min_z - border_, r.max_z + border_, min_z_);
  // For a box wholly off the grid, clamping leaves the first index above the last, so nothing is
  // queued.
  x0 = std::max(x0, 0), z0 = std::max(z0, 0);
  x1 = std::min(x1, tiles_x_ - 1), z1 = std::min(z1, tiles_z_ - 1);
  for (int tz = z0; tz <= z1; ++tz)
    for (int tx = x0; tx <= x1; ++tx) {
      char& q = queued_[static_cast<std::size_t>(tz * tiles_x_ + tx)];
      if (q) continue;
      q = 1;
      queue_.emplace_back(tx, tz);
    }
}

void NavTiles::build(int budget, const std::vector<NavBox>& surfaces, const std::vector<NavBox>& obstacles,
                     std::string& error) {
  if (!mesh_) return;
  std::vector<Rect> surface_rects, obstacle_rects;
  // The outlines share their indexes with the input vectors and are worked out once for all tiles
  // of this call.
  if (!queue_.empty()) {
    for (const NavBox& b : surfaces) surface_rects.push_back(outline(b));
    for (const NavBox& b : obstacles) obstacle_rects.push_back(outline(b));
  }
  std::size_t done = 0;
  std::vector<const NavBox*> in_surfaces, in_obstacles;
  // The budget counts tiles taken from the queue, including those that turn out empty or fail; 0
  // builds none.
  for (; done < queue_.size() && (budget < 0 || static_cast<int>(done) < budget); ++done) {
    const auto [tx, tz] = queue_[done];
    // Cleared as the tile is taken, so a later change can queue it again.
    queued_[static_cast<std::size_t>(tz * tiles_x_ + tx)] = 0;
    NavTileSpec spec;
    spec.tx = tx;
    spec.tz = tz;
    spec.min =
        Vec3(min_x_ + side_ * static_cast<float>(tx), bottom_, min_z_ + side_ * static_cast<float>(tz));
    spec.top = top_;
    spec.cell = cell_;
    // Must be the same cell count init used for side_, or tiles would not meet at their edges.
    spec.cells = std::max(8, settings_.tile_cells);
    const Rect area{spec.min.x - border_, spec.min.z - border_, spec.min.x + side_ + border_,
                    spec.min.z + side_ + border_};
    const auto reaches = [&area](const Rect& r) {
      return r.max_x >= area.min_x && r.min_x <= area.max_x && r.max_z >= area.min_z && r.min_z <= area.max_z;
    };
    in_surfaces.clear();
    in_obstacles.clear();
    for (std::size_t i = 0; i < surfaces.size(); ++i)
      if (reaches(surface_rects[i])) in_surfaces.push_back(&surfaces[i]);
    for (std::size_t i = 0; i < obstacles.size(); ++i)
      if (reaches(obstacle_rects[i])) in_obstacles.push_back(&obstacles[i]);

    // The old tile goes first because Detour rejects a tile at an occupied place. If no new data
    // comes back, the place stays empty.
    if (const dtTileRef old = mesh_->getTileRefAt(tx, tz, 0)) mesh_->removeTile(old, nullptr, nullptr);
    int size = 0;
    std::string why;
    unsigned char* data = NavMeshBuilder::build_tile(spec, in_surfaces, in_obstacles, settings_, size, why);
    if (!why.empty() && error.empty()) error = why;
    if (!data) continue;
    // On success the mesh owns the data and frees it with the tile; on failure it still belongs to
    // this code.
    if (dtStatusFailed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(data);
      if (error.empty())
        error = "the navmesh could not be built (tile " + std::to_string(tx) + ", " + std::to_string(tz) +
                " does not fit)";
    }
  }
  // Failed tiles leave the queue too and are tried again only when something queues them.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(done));
}

}  // namespace plat
