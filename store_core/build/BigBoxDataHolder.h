#pragma once
// One unopened furniture crate: its identity (UniqueID; instiatedItem true when delivered, false when
// restored), its kind text `myType` ("Shelf-Single", "Fridge", "Freezer", "SideCashier",
// "VendingMachine04" or "Restocker") and the ghost template of the furniture inside.
//
// A delivered crate lists itself in "bigBoxData" and stores its kind when it is created (in the frame
// of its delivery); a restored one stores nothing. Unpacking parks it at the world origin and enters
// build mode with its ghost; once the furniture is placed (in that same frame) the crate leaves the
// list and is destroyed. Its kind key stays in the save (it is no longer read).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class RigidBody;
}

namespace game {

class BigBoxDataHolder : public plat::Component {
  PLAT_COMPONENT(BigBoxDataHolder)

  plat::Ref<plat::GameObject> myPrefabType;  // scene: the ghost template of the furniture
  plat::Ref<plat::RigidBody> myRigidbody;    // run-time
  std::string UniqueID;
  std::string myType;  // scene: the crate's kind
  bool instiatedItem = false;

  // The Unpack context button, bound by the aim. Ignored in build mode.
  void Unpack();
  // Waits for build mode to end, then takes the crate out of the save and destroys it.
  plat::Routine WaitPut();

  void on_create() override;
  void on_start() override;

 private:
  void take_out_of_save();
};

}  // namespace game
