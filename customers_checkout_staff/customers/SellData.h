#pragma once
// The sale record a booked item carries from the shelf to the checkout: one copy of the slot's item
// record (item, catalogue prices, selling price) as it was when the customer took it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "store_core/catalogue/ItemClass.h"

namespace game {

class SellData : public plat::Component {
  PLAT_COMPONENT(SellData)
  std::vector<ItemClass> ClassList;  // exactly one entry once booked
};

}  // namespace game
