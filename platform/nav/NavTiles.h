#pragma once
// The tiled navmesh: a grid of square tiles over the walkable surfaces, each built on its own, so that a
// fixture placed, moved or removed rebuilds only the few tiles its outline reaches. Tiles to build wait
// in a queue in the order they were asked for.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/nav/NavBox.h"
#include "platform/nav/NavBuildSettings.h"

class dtNavMesh;

namespace plat {

class NavTiles {
 public:
  NavTiles();
  ~NavTiles();
  NavTiles(const NavTiles&) = delete;
  NavTiles& operator=(const NavTiles&) = delete;

  // A new, empty grid over `surfaces` with every tile queued; false with `error` set when it cannot be
  // made, false without an error when there is no surface.
  bool init(const std::vector<NavBox>& surfaces, const NavBuildSettings& s, std::string& error);
  void clear();
  bool ready() const { return mesh_ != nullptr; }
  // Whether every surface lies inside the grid (else the grid must be made anew).
  bool covers(const std::vector<NavBox>& surfaces) const;
  // Queues the tiles that read the space of `box` (its outline and the tiles' borders).
  void queue(const NavBox& box);
  std::size_t queued() const { return queue_.size(); }
  // Builds up to `budget` queued tiles (every one when `budget` is negative) from these markers. Build
  // failures are collected in `error`.
  void build(int budget, const std::vector<NavBox>& surfaces, const std::vector<NavBox>& obstacles,
             std::string& error);

  const dtNavMesh* mesh() const { return mesh_.get(); }
  dtNavMesh* mesh() { return mesh_.get(); }
  int tile_count() const { return tiles_x_ * tiles_z_; }

 private:
  struct MeshDeleter {
    void operator()(dtNavMesh* m) const;
  };
  struct Rect {
    float min_x, min_z, max_x, max_z;
  };
  static Rect outline(const NavBox& b);
  std::pair<int, int> tile_range(float lo, float hi, float origin) const;

  NavBuildSettings settings_;
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  float min_x_ = 0, min_z_ = 0, bottom_ = 0, top_ = 0;  // grid corner and the walkable height range
  float max_x_ = 0, max_z_ = 0;
  float cell_ = 0.1f, side_ = 3.2f, border_ = 0.6f;
  int tiles_x_ = 0, tiles_z_ = 0;
  std::vector<std::pair<int, int>> queue_;
  std::vector<char> queued_;  // per tile
};

}  // namespace plat
