/*
 * Takes the grid's origin and cell counts from the floor's bounds at start, then snaps points to
 * cell centres.
 */
#include "store_core/build/GridOnGround.h"

#include <cmath>

#include "platform/render/MeshRenderer.h"

namespace game {

PLAT_REFLECT(GridOnGround) {
  t.field("groundRenderer", &GridOnGround::groundRenderer).field("gridSize", &GridOnGround::gridSize);
}

void GridOnGround::on_start() {
  const plat::MeshRenderer* floor = groundRenderer.get();
  if (!floor) return;
  const plat::Bounds b = floor->bounds();
  groundMin = b.center - b.extents;
  if (gridSize > 0) {
    // Extents are half sizes, hence the factor 2. A partial cell is not counted: 9.5 units at
    // gridSize 2 give 4.
    gridWidth = static_cast<int>(std::floor(2.0f * b.extents.x / gridSize));
    gridHeight = static_cast<int>(std::floor(2.0f * b.extents.z / gridSize));
  }
}

plat::Vec3 GridOnGround::CalculateGridPosition(const plat::Vec3& point) const {
  return snap(point, groundMin, gridSize);
}

// With origin -5, cell 2 and x 0.5, floor(5.5 / 2) is 2 and the centre is -5 + 4 + 1 = 0.
plat::Vec3 GridOnGround::snap(const plat::Vec3& point, const plat::Vec3& origin, float cell) {
  if (!(cell > 0)) return point;  // a grid without cells leaves the point where it is
  const float cx = std::floor((point.x - origin.x) / cell);
  const float cz = std::floor((point.z - origin.z) / cell);
  return plat::Vec3(origin.x + cx * cell + cell / 2, point.y, origin.z + cz * cell + cell / 2);
}

}  // namespace game
