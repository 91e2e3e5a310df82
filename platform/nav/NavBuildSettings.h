#pragma once
// How the navmesh is built from the markers (one set for every agent of the scene).
#include "platform/core/Math.h"

namespace plat {

struct NavBuildSettings {
  float cell_size = 0.1f;     // horizontal voxel size; raised for floors wider than max_cells cells
  float cell_height = 0.05f;  // vertical voxel size
  float agent_radius = 0.3f;  // clearance kept from obstacles and from the floor's edges
  float agent_height = 1.8f;  // obstacles hanging lower than this above the floor block it
  float max_climb = 0.3f;     // highest step between walkable surfaces
  float max_slope = 45.0f;    // steepest walkable surface, degrees
  int max_cells = 2048;       // largest grid side in cells
  int tile_cells = 40;  // side of a navmesh tile in cells: a fixture change rebuilds the tiles it reaches
  // Half-size of the box searched for the walkable point nearest to an agent or a destination.
  Vec3 snap_extent{3.0f, 4.0f, 3.0f};
};

}  // namespace plat
