#include "store_core/tools/InventoryHandler.h"

#include "platform/core/GameObject.h"
#include "store_core/hub/GlobalVariables.h"

namespace game {

PLAT_REFLECT(InventoryHandler) {
  t.field("inventoryClasses", &InventoryHandler::inventoryClasses);
  t.method("FetchInventoryItem", &InventoryHandler::FetchInventoryItem)
      .method("EmptyHand", &InventoryHandler::EmptyHand);
}

void InventoryHandler::on_create() {
  // Yesterday's tool would otherwise still count as held while its model is hidden.
  ClearState();
}

void InventoryHandler::ClearState() {
  currentInventoryItem->clear();
  *inventoryClass = nullptr;
  *holdingSomething = false;
}

void InventoryHandler::HideAll() {
  for (const auto& entry : inventoryClasses) {
    if (!entry) continue;
    if (plat::GameObject* model = entry->InventoryItem.get()) model->set_active(false);
    ClearState();
  }
}

void InventoryHandler::FetchInventoryItem(std::string name) {
  HideAll();
  for (const auto& entry : inventoryClasses) {
    if (!entry || entry->InventoryName != name) continue;
    if (plat::GameObject* model = entry->InventoryItem.get()) model->set_active(true);
    *currentInventoryItem = name;
    *inventoryClass = entry;
    *holdingSomething = true;
    GlobalVariables::DeactivateColliders();
    return;
  }
}

void InventoryHandler::EmptyHand() {
  HideAll();
  GlobalVariables::DeactivateColliders();
}

}  // namespace game
