/*
 * Carries a furniture crate from its delivery to its unpacking. Creation writes a delivered crate
 * into the save; Unpack hands its ghost to the spawner and starts WaitPut, which sleeps until
 * build mode ends, then drops the list entry and destroys the crate. UniqueID ties these steps
 * together, being both the list entry and the start of the kind key.
 */
#include "store_core/build/BigBoxDataHolder.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/save/SaveStore.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/SpawnBox.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/save/SaveKeys.h"

namespace game {

PLAT_REFLECT(BigBoxDataHolder) {
  t.field("myPrefabType", &BigBoxDataHolder::myPrefabType)
      .field("UniqueID", &BigBoxDataHolder::UniqueID)
      .field("myType", &BigBoxDataHolder::myType)
      .field("instiatedItem", &BigBoxDataHolder::instiatedItem);
  t.method("Unpack", &BigBoxDataHolder::Unpack);
}

// Reads instiatedItem and UniqueID once, so both must be set before the crate is created; set
// later, they would not get it listed.
void BigBoxDataHolder::on_create() {
  // Listed in the frame it is delivered in, together with whatever paid for it.
  if (!instiatedItem) return;
  if (UniqueID.empty()) {
    plat::Log::info("BigBoxDataHolder on '" + object().path() + "' has no UniqueID: not saved");
    return;
  }
  SaveGameData::bigBoxData->push_back(UniqueID);
  plat::SaveStore::current().save(UniqueID + std::string(SaveKeys::kMyType), myType);
  SaveGameData::SaveBigBoxList();
}

void BigBoxDataHolder::on_start() { myRigidbody = object().get<plat::RigidBody>(); }

void BigBoxDataHolder::Unpack() {
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub || hub->buildingPlaceMode) return;
  SpawnBox* spawner = hub->spawnBox.get();
  if (!spawner || !myPrefabType) {
    plat::Log::error("BigBoxDataHolder on '" + object().path() + "': no spawner or no ghost to unpack into");
    return;
  }
  // A kinematic body is not moved by gravity or contacts, so the parked crate stays put while the
  // ghost is out.
  if (plat::RigidBody* body = myRigidbody.get()) body->set_kinematic(true);
  transform().set_position(plat::Vec3(0, 0, 0));
  // Has to come before WaitPut: that wait is over as soon as build mode is off, so starting it
  // first could destroy the crate before its ghost exists.
  spawner->SpawnGhost(myPrefabType);
  start(WaitPut());
}

plat::Routine BigBoxDataHolder::WaitPut() {
  co_await plat::until([] {
    const GlobalVariables* hub = GlobalVariables::hub();
    return !hub || !hub->buildingPlaceMode;
  });
  take_out_of_save();
  plat::destroy(&object());
}

void BigBoxDataHolder::take_out_of_save() {
  if (UniqueID.empty()) {
    // "Contains an empty text" would match the first crate listed, whichever it is.
    plat::Log::error("BigBoxDataHolder on '" + object().path() + "' has no UniqueID: no list entry removed");
    return;
  }
  auto& list = SaveGameData::bigBoxData.get();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->find(UniqueID) == std::string::npos) continue;
    // Copied before the erase, which invalidates the iterator; the break below is needed for the
    // same reason.
    const std::string entry = *it;
    list.erase(it);
    plat::SaveStore::current().remove(entry);
    SaveGameData::SaveBigBoxList();
    break;
  }
}

}  // namespace game
