/*
 * Carries a vending machine from placement or restore to removal. on_create registers a new
 * machine; on_start adds a new or restored one to the shop's list and starts a chain of routines,
 * in which Initialize announces the machine and hands over to Refill, which loops to charge the
 * fee. Removal goes from DestroyShelf, which makes the checks and raises a flag on the hub, to
 * DestroyShelfy, which does the timed work.
 */
#include "store_core/vending/VendingMachineData.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/save/SaveStore.h"
#include "platform/text/Text.h"
#include "store_core/build/FixtureLifecycle.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/save/SaveKeys.h"

namespace game {

PLAT_REFLECT(VendingMachineData) {
  t.field("Instiated", &VendingMachineData::Instiated)
      .field("HourRate", &VendingMachineData::HourRate)
      .field("ProfitRate", &VendingMachineData::ProfitRate)
      .field("UniqueID", &VendingMachineData::UniqueID)
      .field("VendingArrive", &VendingMachineData::VendingArrive)
      .field("myType", &VendingMachineData::myType)
      .field("sideArrive", &VendingMachineData::sideArrive);
  t.method("MoveShelf", &VendingMachineData::MoveShelf)
      .method("DestroyShelf", &VendingMachineData::DestroyShelf)
      .method("SaveObjectData", &VendingMachineData::SaveObjectData);
}

namespace {
plat::SaveStore& store() { return plat::SaveStore::current(); }
}  // namespace

void VendingMachineData::on_create() {
  // A machine placed new saves itself at once, in the frame its crate leaves the save.
  if (Instiated && !UniqueID.empty()) {
    FixtureLifecycle::register_new(UniqueID, FixtureLifecycle::kind_of(myType), object());
    registered_ = true;
  }
}

void VendingMachineData::on_start() {
  if (ShopVariable* shop = ShopVariable::shop()) shop->CurrentVendingMachines.emplace_back(this);
  if (Instiated) {
    if (!registered_)
      plat::Log::info("VendingMachineData on '" + object().path() + "' has no UniqueID: not saved");
  } else if (store().exists(SaveKeys::kShelfData)) {
    // Keys are UniqueID plus a fixed suffix. A missing entry falls back to the origin or to no
    // rotation, while a store without shelf data leaves the machine in the pose it already has.
    transform().set_position(store().load_or(UniqueID + std::string(SaveKeys::kPos), plat::Vec3(0, 0, 0)));
    transform().set_rotation(store().load_or(UniqueID + std::string(SaveKeys::kRot), plat::identity_quat()));
  }
  start(Initialize());
}

plat::Routine VendingMachineData::Initialize() {
  co_await plat::seconds(kAnnounceWait);
  Feedback::toast(kStarted);
  start(Refill());
}

plat::Routine VendingMachineData::Refill() {
  for (;;) {
    co_await plat::seconds(kRefillWait);
    // The wait comes first, so the first fee falls due about 1205 s after the start. A balance
    // equal to the fee pays; with a fee of 50 and 49.99 left nothing is taken, and the next try is
    // a full wait later.
    if (*SaveGameData::Balance >= HourRate) {
      SaveGameData::DeductBalance(HourRate);
      Feedback::toast(kRefilled + plat::format_f2(HourRate));
    }
  }
}

void VendingMachineData::MoveShelf() {
  const ShopVariable* shop = ShopVariable::shop();
  // A missing shop does not block the move, whereas DestroyShelf does nothing when its hub is
  // missing.
  if (shop && shop->Open) {
    Feedback::toast(kMoveWhileOpen);
    return;
  }
  if (in_use()) {
    Feedback::toast(kInUse);
    return;
  }
  FixtureLifecycle::begin_move(object(), myType);
}

void VendingMachineData::SaveObjectData() {
  if (UniqueID.empty()) return;
  FixtureLifecycle::save_pose(UniqueID, object());
}

void VendingMachineData::DestroyShelf() {
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub || hub->shelfDestroy) return;
  if (in_use()) {
    // A customer stands at it and will read it when done: removing it now would pull it from under them.
    Feedback::toast(kInUse);
    return;
  }
  // Raised before the routine starts, so another DestroyShelf call returns early while the flag
  // stays up.
  hub->shelfDestroy = true;
  start(DestroyShelfy());
}

plat::Routine VendingMachineData::DestroyShelfy() {
  const std::string kind = FixtureLifecycle::kind_of(myType);
  FixtureLifecycle::sweep_and_refund(UniqueID, kind);
  FixtureLifecycle::start_shrink(object(), kDestroyed);
  co_await plat::seconds(FixtureLifecycle::kShrinkSeconds);
  // The list keeps the machine during the shrink and drops it before finish_removal, so no entry
  // for it is left when the object goes.
  if (ShopVariable* shop = ShopVariable::shop())
    std::erase(shop->CurrentVendingMachines, plat::Ref<VendingMachineData>(this));
  FixtureLifecycle::finish_removal(object(), kind);
}

}  // namespace game
