/*
 * Switches the tool in the player's hand by hiding all models, clearing the shared state and then
 * showing the chosen one. That state is class-wide, so readers need no reference to the selector.
 */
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
  clear_state();
}

void InventoryHandler::clear_state() {
  currentInventoryItem->clear();
  *inventoryClass = nullptr;
  *holdingSomething = false;
}

void InventoryHandler::hide_all() {
  for (const auto& entry : inventoryClasses) {
    if (!entry) continue;
    if (plat::GameObject* model = entry->InventoryItem.get()) model->set_active(false);
    clear_state();
  }
}

// The name is a copy, so it stays intact even when the caller passes the current tool's name,
// which hide_all clears. The first row with a matching name wins.
void InventoryHandler::FetchInventoryItem(std::string name) {
  hide_all();
  for (const auto& entry : inventoryClasses) {
    if (!entry || entry->InventoryName != name) continue;
    if (plat::GameObject* model = entry->InventoryItem.get()) model->set_active(true);
    *currentInventoryItem = name;
    *inventoryClass = entry;
    *holdingSomething = true;
    // Raised after the state is set, so a listener that reads the hand already sees the new tool.
    GlobalVariables::DeactivateColliders();
    return;
  }
}

void InventoryHandler::EmptyHand() {
  hide_all();
  GlobalVariables::DeactivateColliders();
}

}  // namespace game
