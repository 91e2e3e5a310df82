#pragma once
// The tool selector, one in the scene (GlobalVariables.inventoryHandler). The tool in hand is class-wide
// and outlives the day's reload. Taking and putting away tools is added with the hand tools.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"
#include "store_core/tools/InventoryClass.h"

namespace game {

class InventoryHandler : public plat::Component {
  PLAT_COMPONENT(InventoryHandler)

  // The name of the tool in hand; empty while the hand is empty.
  inline static plat::RunLocal<std::string> currentInventoryItem;
  inline static plat::RunLocal<std::shared_ptr<InventoryClass>> inventoryClass;
  inline static plat::RunLocal<bool> holdingSomething{false};

  std::vector<std::shared_ptr<InventoryClass>> inventoryClasses;  // scene order
};

}  // namespace game
