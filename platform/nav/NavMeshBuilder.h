#pragma once
// Builds one tile of a Detour navmesh with Recast: the top faces of the surfaces are walkable, the
// footprints of the obstacles are carved out, and everything is shrunk by the agent radius. A tile sees
// a border of neighbouring cells, so tiles built one at a time join up exactly.
#include <string>
#include <vector>

#include "platform/nav/NavBox.h"
#include "platform/nav/NavBuildSettings.h"

namespace plat {

// Where a tile lies: its index in the grid and its cells (x and z from `min`, `cells` a side).
struct NavTileSpec {
  int tx = 0, tz = 0;
  Vec3 min{0, 0, 0};  // x, z: the tile's corner; y: the bottom of the walkable space
  float top = 0.0f;   // the top of the walkable space
  float cell = 0.1f;  // horizontal cell size
  int cells = 32;
};

class NavMeshBuilder {
 public:
  // Detour tile data (to be freed with dtFree, or handed to the mesh) and its size; null with `error`
  // set when the build failed, null without an error when nothing in the tile is walkable. Only boxes
  // whose outline reaches the tile and its border need to be given.
  static unsigned char* build_tile(const NavTileSpec& tile, const std::vector<const NavBox*>& surfaces,
                                   const std::vector<const NavBox*>& obstacles, const NavBuildSettings& s,
                                   int& size, std::string& error);
  // Cells of border a tile reads around itself.
  static int border_cells(const NavBuildSettings& s, float cell);
};

}  // namespace plat
