#pragma once
// The build grid over the store floor (one in the scene). Its origin is the minimum corner of the floor
// renderer's world bounds, taken when the component starts; cells are `gridSize` wide along x and z.
// A point snaps to the centre of the cell it lies in (a point on a boundary belongs to the cell on its
// positive side); its height is kept, and nothing is clamped to the floor.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class MeshRenderer;
}

namespace game {

class GridOnGround : public plat::Component {
  PLAT_COMPONENT(GridOnGround)

  plat::Ref<plat::MeshRenderer> groundRenderer;  // scene: the floor
  float gridSize = 1.0f;                         // scene: the edge of a cell in world units
  int gridWidth = 0;                             // run-time: whole cells along x
  int gridHeight = 0;                            // run-time: whole cells along z
  plat::Vec3 groundMin{0, 0, 0};                 // run-time: the grid's origin

  // The centre of the cell `point` lies in, at the point's height.
  plat::Vec3 CalculateGridPosition(const plat::Vec3& point) const;
  // The same rule for any origin and cell size.
  static plat::Vec3 snap(const plat::Vec3& point, const plat::Vec3& origin, float cell);

  void on_start() override;
};

}  // namespace game
