#pragma once
// The tool selector, one in the scene (GlobalVariables.inventoryHandler). The tool in hand is class-wide:
// the aim, the bar erase and every fixture's Activator read it. Taking a tool or emptying the hand raises
// GlobalVariables.DeactivateColliders. A new scene's selector starts with an empty hand, since the tool
// models come back hidden with the scene.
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

  // Takes the tool of that exact name (the HUD's tool buttons); a name no tool has leaves the hand
  // empty and raises nothing. Taking the tool in hand takes it again.
  void FetchInventoryItem(std::string name);
  // Puts the tool away; raises the event also when the hand was empty.
  void EmptyHand();

  void on_create() override;

 private:
  void hide_all();
  static void clear_state();
};

}  // namespace game
