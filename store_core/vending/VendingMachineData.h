#pragma once
// A placed vending machine (kind "VendingMachine04"); the store core reaches it as a PlacedFixture.
// A new machine registers itself when it is created; when it starts it joins
// ShopVariable.CurrentVendingMachines, a restored one takes its stored pose, and 5 s later it announces
// itself and charges its refill fee every 1200 s while the balance can pay it. Customers use it
// (`currentlyOccupied`, set and cleared by the customer); while one does, it can be neither moved nor
// destroyed.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"
#include "store_core/build/PlacedFixtureOf.h"
#include "store_core/save/ObjectKinds.h"

namespace game {

class VendingMachineData : public PlacedFixtureOf<VendingMachineData> {
  PLAT_COMPONENT(VendingMachineData)

  static constexpr std::string_view kKind = ObjectKinds::kVendingMachine;
  static constexpr float kAnnounceWait = 5.0f;
  static constexpr float kRefillWait = 1200.0f;
  static constexpr const char* kStarted = "自动售货机已启动!";
  static constexpr const char* kRefilled = "自动售货机已装满！费用: $";  // followed by HourRate, F2
  static constexpr const char* kMoveWhileOpen = "关闭商店以移动自动售货机!";
  static constexpr const char* kInUse = "THIS MACHINE IS IN USE CURRENTLY!";
  static constexpr const char* kDestroyed = "自动售货机被毁";

  float HourRate = 0.0f;                      // scene: the refill fee
  float ProfitRate = 0.0f;                    // scene: what one customer's use pays
  plat::Ref<plat::GameObject> VendingArrive;  // scene: where the customer stands to use it
  bool currentlyOccupied = false;
  std::vector<plat::Ref<plat::GameObject>> sideArrive;  // scene: waiting spots beside it (three)

  // A customer uses the machine: it may be neither moved nor destroyed.
  bool in_use() const { return currentlyOccupied; }

  // The Move and Destroy context buttons, bound by the aim.
  void MoveShelf();
  void DestroyShelf();
  // Stores the pose after a confirmed move (build mode).
  void SaveObjectData();
  void save_fixture_pose() override { SaveObjectData(); }

  plat::Routine Initialize();
  plat::Routine Refill();
  plat::Routine DestroyShelfy();

  void on_create() override;
  void on_start() override;

 private:
  bool registered_ = false;
};

}  // namespace game
