#pragma once
// The steps every placed object (shelf unit, vending machine, side cashier, restocker) shares between
// being placed and being destroyed; each object's own handlers call them in its own order.
//
//  - register_new: a new object lists its identifier in "shelfData" and stores its kind and pose.
//    Called when the object is created, so the placement that made it and its registration land in
//    the same frame (a crate is never gone while its furniture is unsaved).
//  - begin_move: the move, once the object's own refusals (open store, busy) have passed: ignored
//    while a placement runs; otherwise the object becomes GlobalVariables.instanceMove and build mode
//    shows its ghost at its pose.
//  - save_pose: U + "pos" and U + "rot".
//  - sweep_and_refund, start_shrink, finish_removal: the removal. The refund is paid in the step that
//    sweeps the keys, so a kill never leaves the object gone without its refund or paid and still there;
//    its toast comes at the end, as the player expects.
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

struct FixtureLifecycle {
  static constexpr float kShrinkSeconds = 0.6f;
  static constexpr const char* kRefundToast = "CHARGEBACK $";

  static void register_new(const std::string& U, std::string_view kind, const plat::GameObject& obj);
  static void save_pose(const std::string& U, const plat::GameObject& obj);
  // False when a placement runs (nothing changed).
  static bool begin_move(plat::GameObject& obj, const plat::Ref<plat::GameObject>& ghost);

  // Sweeps U's keys and list entries (an empty U is refused by the sweep) and pays the kind's refund.
  static void sweep_and_refund(const std::string& U, std::string_view kind);
  // Dust, a placing sound, the toast, and the shrink to nothing over kShrinkSeconds.
  static void start_shrink(plat::GameObject& obj, const std::string& toast);
  // Build mode's flags and the player's controls back, the refund toast, the object destroyed.
  static void finish_removal(plat::GameObject& obj, std::string_view kind);

  // The kind of a placed object: the object name of its ghost template ("" without one).
  static std::string kind_of(const plat::Ref<plat::GameObject>& ghost);
  static void place_sound();
  static void dust(const plat::Vec3& at);
};

}  // namespace game
