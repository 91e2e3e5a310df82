#pragma once
// One customer, on the root of every customer template (tag "NPC"). It holds all of one customer's data
// and runs each step of its life as a timed routine:
//   CheckTheShop  walk to a look point, wait up to 10 s for the store to open (else leave), look 10 s,
//                 wait for the turn, then let the goods chooser (ShopItemGiver) reserve goods;
//   GetItems      walk to each reserved slot, reach for the item, put it into the basket and book it,
//                 then go to a checkout (the register queue, WaitAtMain, or a side cashier, FindSide);
//   Kill          leave without buying, with a toast that gives the reason;
//   GoToVending   after paying: use a free vending machine (or wait for a busy one), then leave.
// The customer is removed by the exit zone (npcKill) once it carries the tag "deathNPC".
//
// Every handle it keeps (slots, units, items, machines, waypoints) is a Ref, re-checked after each wait:
// a slot erased or a machine gone while the customer walks to it is skipped or left for the exit.
//
// The checkout routines (WaitAtMain, Continue, ShowMyCard, ShowMyCash; FindSide, ContinueEmployee,
// KillCashier) are the register's and the side cashier's; they live in their own file.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Animator;
class AudioSource;
class NavAgent;
class NavDestination;
class OutlineProfile;
}  // namespace plat

namespace game {

class SideCashier;
class SlotData;
class VendingMachineData;

class NPC : public plat::Component {
  PLAT_COMPONENT(NPC)

  static constexpr std::string_view kTag = "NPC";
  static constexpr std::string_view kLeavingTag = "deathNPC";
  // A walking target counts as reached within this 3-D distance.
  static constexpr float kReach = 0.3f;

  // Toasts.
  static constexpr std::string_view kEmptyStore = "店里空无一人！没有可购买的物品.";
  static constexpr std::string_view kClosedStore = "商店关门了！我等一下就回来.";
  static const std::string kTooExpensive;                                  // ends in five U+0000 characters
  static constexpr std::string_view kVendingProfit = "自动售货机利润: $";  // followed by the rate, F2
  static constexpr std::string_view kComeBackLater = "Hmm, I will come back later!";
  static constexpr std::string_view kClosedAgain = "商店关门了?!";

  // ---- the customer -------------------------------------------------------------------------------
  bool comingOther = false;  // spawned at spawn point 1: look points 7-8 and the pose "HipWaitNoMirror"
  plat::Ref<plat::Animator> npcAnimator;                        // run-time: found when the customer starts
  plat::Ref<plat::NavAgent> walkAgent;                          // run-time
  plat::Ref<plat::NavDestination> destinationSetter;            // run-time: where the agent walks
  int HowMuchWeNeed = 0;                                        // goods wanted (set by the choice)
  int HowMuchWeGot = 0;                                         // slots reserved
  bool unsatisfied = false;                                     // the pool held fewer slots than wanted
  plat::Ref<plat::GameObject> MiddlePoint;                      // scene: item heights are measured against it
  float ObjectDistance = 0.0f;                                  // MiddlePoint height minus the item's height
  std::vector<plat::Ref<SlotData>> ourDesire;                   // the reserved slots, in reservation order
  plat::Ref<SlotData> currentItem;                              // the slot being visited
  plat::Ref<plat::GameObject> currentItemOut;                   // the item just booked
  plat::Ref<plat::GameObject> NPC_Hand;                         // scene: where an item is held during a pick
  plat::Ref<plat::GameObject> Basket;                           // scene: shown at the entrance
  plat::Ref<plat::GameObject> BankCard;                         // scene: the card prop
  plat::Ref<plat::GameObject> BankGlow;                         // scene
  plat::Ref<plat::GameObject> CashGlow;                         // scene
  plat::Ref<plat::GameObject> Bag;                              // scene: carried after paying
  plat::Ref<plat::GameObject> CashHandy;                        // scene: the cash prop
  std::vector<plat::Ref<plat::GameObject>> basketSlotsLowTier;  // scene: places for tiers up to 2
  std::vector<plat::Ref<plat::GameObject>> basketSlotsHighTier;  // scene: places for tiers from 3
  int TierType = 0;                                              // tier of the item going into the basket
  plat::Ref<plat::GameObject> spawnPoint;                        // the basket place chosen for it
  std::vector<plat::Ref<plat::GameObject>> myBasketItems;        // booked items, in booking order
  plat::Ref<SlotData> pricySlot;         // the last slot skipped as over-priced (named by the complaint)
  plat::Ref<plat::AudioSource> mySound;  // run-time
  plat::Ref<plat::GameObject> vendingTransform;              // the machine's stand point
  plat::Ref<VendingMachineData> vendingMachineDataLocal;     // the machine claimed
  plat::Ref<VendingMachineData> vendingMachineDataOccupied;  // a busy machine waited for
  plat::Ref<NPC> myNPC;                                      // run-time: this component
  bool blockMe = false;                                      // gave up on a closed store
  std::vector<plat::Ref<SlotData>> shopitemsToRemove;        // reserved slots, taken out of the pool

  // ---- checkout (the register queue and the side cashier fill these in) ------------------------------
  plat::Ref<plat::GameObject> actualTarget;        // the point walked to while waiting for a checkout
  plat::Ref<plat::OutlineProfile> OptimizedLight;  // scene: outline of the items laid on the counter
  plat::Ref<plat::GameObject> currentWait;         // the register wait spot claimed
  std::vector<plat::Ref<plat::GameObject>> occupiedTransforms;  // counter slots the items occupy
  float automaticValue = 0.0f;                                  // running total at a side cashier
  plat::Ref<SideCashier> currentSideCashier;                    // the side station serving the customer
  bool iAmWaiting = false;                                      // joined the register queue

  // ---- routines and their starters ----------------------------------------------------------------
  plat::Routine CheckTheShop();
  plat::Routine GetItems();
  void GetItem();  // starts GetItems (for the scene's own bindings)
  plat::Routine Kill();
  void NPCKiller();  // starts Kill (for the scene's own bindings)
  void GoVending();  // starts GoToVending; the sale settlement calls it
  plat::Routine GoToVending();
  plat::Routine LookAround();
  // Register queue and pack-out.
  plat::Routine WaitAtMain();
  void ContinueToPackOut();  // starts Continue
  plat::Routine Continue();
  void ShowCard();  // starts ShowMyCard
  void ShowCash();  // starts ShowMyCash
  plat::Routine ShowMyCard();
  plat::Routine ShowMyCash();
  // Side cashier.
  plat::Routine FindSide();
  plat::Routine ContinueEmployee();
  plat::Routine KillCashier();

  // Which checkout a customer with its goods goes to.
  enum class Checkout { Register, SideCashier };
  static Checkout choose_checkout(bool side_station_placed, bool player_at_register, bool register_busy);

  // Walks to `target` (nullptr: stands still).
  void walk_to(plat::GameObject* target);
  // Within kReach of the target (3-D, 32-bit). A missing target is never reached.
  bool reached(const plat::Ref<plat::GameObject>& target) const;
  // "Customer A(Clone)#12" style name for log lines.
  std::string label() const;

  void on_start() override;
  void on_update() override;

 private:
  // The register is serving a customer (CashierQueue.customerInProgress).
  bool register_busy() const;
  void leave_for_exit(std::string_view why);
  void show_toast(std::string_view text) const;
};

}  // namespace game
