#pragma once
// The run-time record of one item on a shelf slot or in a basket; created empty.
#include <string>

#include "platform/core/TypeInfo.h"

namespace game {

struct ItemClass {
  PLAT_STRUCT(ItemClass)
  std::string ItemID;  // the ItemNameENG of its catalogue row
  float DefaultPrice = 0.0f;
  float TolerancePrice = 0.0f;
  float CurrentPrice = 0.0f;  // the selling price on the shelf
};

}  // namespace game
