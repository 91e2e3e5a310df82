#pragma once
// The drop preview of a carried box: a ghost copy of a box (GlobalVariables.ghostBox) made at the pick-up.
// Every frame it follows the aim point and sets whether the drop button can be pressed: only over the
// floor (7), a no-build surface (14) or another box (6), and only while its trigger volume overlaps
// nothing. `colliding` is one flag, not a count: any collider leaving the volume clears it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class BoxCollider;
class MeshRenderer;
}  // namespace plat

namespace game {

class BoxRaycasting : public plat::Component {
  PLAT_COMPONENT(BoxRaycasting)

  static constexpr float kColliderDelay = 0.1f;  // the trigger volume is switched on this long after start
  static constexpr float kFollowSeconds = 0.1f;  // each frame's move to the aim point

  bool colliding = false;
  plat::Ref<plat::BoxCollider> myCollider;                  // run-time: the trigger volume on this object
  std::vector<plat::Ref<plat::MeshRenderer>> boxRenderers;  // the visible parts (scene; skinned renderers)

  void on_start() override;
  void on_update() override;
  void on_trigger_enter(plat::Collider& other) override;
  void on_trigger_exit(plat::Collider& other) override;

 private:
  plat::Routine enable_collider_later();
  void set_drop_allowed(bool allowed);
  void show_renderers(bool on);
};

}  // namespace game
