#pragma once
// The placement ghost of build mode (GlobalVariables.globalGhost while it lives): a preview copy of a
// fixture or employee that follows the aim across the floor, snapped to the grid. Its material tells
// whether it may be placed: over the floor (layer 7), overlapping nothing and not turning. Aiming at
// nothing leaves it and the place button as they were. When it starts it binds the place button to
// SpawnBox.SpawnCustomShelf with its `myType`, and 0.1 s later switches its trigger volume on.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace plat {
class BoxCollider;
class Material;
class MeshRenderer;
class SkinnedRenderer;
}  // namespace plat

namespace game {

class GridOnGround;

class RaycastGhost : public plat::Component {
  PLAT_COMPONENT(RaycastGhost)

  static constexpr float kSpeed = 0.2f;
  static constexpr float kColliderDelay = 0.1f;

  std::vector<plat::Ref<plat::MeshRenderer>> myRenderers;         // scene: every visible part
  std::vector<plat::Ref<plat::SkinnedRenderer>> mySkinRenderers;  // scene: used when `skin` is set
  std::vector<plat::Ref<plat::Material>> materials;               // scene: 0 may not place, 1 may place
  float Speed = kSpeed;                                           // seconds per move to the snapped point
  bool colliding = false;
  plat::Ref<plat::BoxCollider> myCollider;       // run-time: the trigger volume
  plat::Ref<plat::GameObject> myType;            // scene: the template it places; its name is the kind
  bool skin = false;                             // scene
  plat::Ref<GridOnGround> gridComponent;         // run-time
  plat::Ease tweenEase = plat::Ease::InOutSine;  // scene

  void on_start() override;
  void on_update() override;
  void on_trigger_enter(plat::Collider& other) override;
  void on_trigger_exit(plat::Collider& other) override;
  void check_scene_data(std::vector<plat::DataMistake>& mistakes) const override;

 private:
  plat::Routine enable_collider_later();
  void place_it();
  void show_renderers();
  void use_material(std::size_t index);
  void set_place_button(bool on);

  plat::TweenHandle move_;
};

}  // namespace game
