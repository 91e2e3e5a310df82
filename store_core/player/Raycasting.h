#pragma once
// The aim, on the first-person camera rig. Every frame it casts one ray straight ahead from the camera
// (10 units in build mode, 5 otherwise) and, from the physics layer of what it meets, the component found
// there and the hub's mode flags, decides which context buttons the HUD shows and binds their click
// listeners to that object. Binding a button always removes every listener it had, so each button acts
// on one object only. The register zone switches the aim off in cashier mode.
//
// The ray's result is kept in the class-wide `hit`, which the carry preview, the box drop and the build
// preview read; the aim updates before them (execution order), so they see this frame's ray.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/Button.h"

namespace plat {
class Animator;
}  // namespace plat

namespace game {

class BoxDataHolder;
class GlobalVariables;
class ShelfData;
class ShopVariable;

class Raycasting : public plat::Component {
  PLAT_COMPONENT(Raycasting)

  static constexpr float kReach = 5.0f;
  static constexpr float kBuildReach = 10.0f;
  static constexpr const char* kEraser = "Eraser";

  // This frame's ray: the collider met and the point of contact; no collider after a miss.
  inline static plat::RunLocal<plat::RaycastHit> hit;
  // The box the pick-up and drop buttons are bound to (aimed at, then carried); emptied when the aim starts.
  inline static plat::RunLocal<plat::Ref<BoxDataHolder>> boxDataHolder;

  plat::Ref<plat::GameObject> cameraRaycast;   // the first-person camera (scene)
  plat::Ref<ShelfData> lastHitShelfData;       // the bar whose fill prompt is shown
  plat::Ref<ShelfData> lastHitForbiddenShelf;  // the bar whose erase prompt is shown
  plat::Ref<plat::Animator> priceAnimator;     // the animator of the price tag last aimed at
  float distanceRay = kReach;

  void on_start() override;
  void on_update() override;

  static void unbind(const plat::Ref<plat::Button>& button);
  // Removes every listener of the button, then (with a target) adds the one given, under the method's
  // name (the button's listener_calls() then name the target and the method); true when it did.
  template <class T>
  static bool bind(const plat::Ref<plat::Button>& button, T* target, void (T::*method)(), const char* name);

 private:
  void nothing_hit(GlobalVariables& hub);
  void interact_section(GlobalVariables& hub, const ShopVariable* shop, plat::GameObject& obj, int layer);
  // False when the eraser meets a bar while the store is open: the rest of the frame is skipped.
  bool erase_section(GlobalVariables& hub, const ShopVariable* shop, plat::GameObject& obj, int layer);
  void price_tag_section(GlobalVariables& hub, plat::GameObject& obj, int layer);
  void remove_section(GlobalVariables& hub, const ShopVariable* shop, plat::GameObject& obj, int layer);
  void move_section(GlobalVariables& hub, plat::GameObject& obj, int layer, bool hands_free);
  void unpack_section(GlobalVariables& hub, plat::GameObject& obj, int layer, bool hands_free);
  void fill_section(GlobalVariables& hub, plat::GameObject& obj, int layer);
  void box_section(GlobalVariables& hub, plat::GameObject& obj, int layer);
  void set_price_animator(bool on);
};

template <class T>
bool Raycasting::bind(const plat::Ref<plat::Button>& button, T* target, void (T::*method)(),
                      const char* name) {
  plat::Button* b = button.get();
  if (b) b->on_click.remove_all_listeners();
  if (!b || !target) return false;
  b->on_click.add_listener(target, method, name);
  return true;
}

}  // namespace game
