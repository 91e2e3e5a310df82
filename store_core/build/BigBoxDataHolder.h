#pragma once
// One unopened furniture crate: its identity (UniqueID; instiatedItem true when delivered, false when
// restored) and its kind text `myType` ("Shelf-Single", "Fridge", "Freezer", "SideCashier",
// "VendingMachine04" or "Restocker"). Unpacking comes with the crate feature.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class BigBoxDataHolder : public plat::Component {
  PLAT_COMPONENT(BigBoxDataHolder)

  std::string UniqueID;
  bool instiatedItem = false;
  std::string myType;  // scene: the crate's kind

  // The Unpack context button, bound by the aim.
  void Unpack();
};

}  // namespace game
