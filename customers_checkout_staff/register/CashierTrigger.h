#pragma once
// The register zone: a trigger volume behind the counter. The player walking in (carrying nothing,
// placing, moving or rearranging nothing) enters cashier mode: the first-person rig and its aim and stick
// go, the register view and the Leave button come. Anything entering while the register is free calls
// the first queued customer. LeaveCash (the Leave button) puts the player back on the first free wait
// spot, or on `LeavePoint` when every spot is claimed.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"

namespace game {

class Raycasting;

class CashierTrigger : public plat::Component {
  PLAT_COMPONENT(CashierTrigger)

  static constexpr const char* kPlayerTag = "Player";

  // The Leave button, set from `Leave` whenever anything enters the zone (stale until then).
  inline static plat::RunLocal<plat::Ref<plat::GameObject>> LeaveGlobal;

  plat::Ref<Raycasting> playerRaycasting;     // scene: the first-person aim
  plat::Ref<plat::GameObject> player;         // scene: the first-person rig
  plat::Ref<plat::GameObject> CashierCamera;  // scene: the register view
  plat::Ref<plat::GameObject> Joystick;       // scene: the movement stick
  plat::Ref<plat::GameObject> Leave;          // scene: the Leave button
  plat::Ref<plat::GameObject> LeavePoint;     // scene: where the player goes when every wait spot is claimed

  void LeaveCash();
  // Shows or hides the Leave button (LeaveGlobal).
  static void show_leave(bool on);

  void on_trigger_enter(plat::Collider& other) override;
};

}  // namespace game
