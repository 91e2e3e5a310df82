/*
 * Sets up a first run by writing the tutorial marker and paying the starting money, then stores
 * the shop name once the player confirms it. Payment happens at start and does not depend on a
 * name being entered.
 */
#include "store_core/upgrades/ShopName.h"

#include "platform/save/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/SpawnBox.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/save/SaveKeys.h"

namespace game {

PLAT_REFLECT(ShopName) {
  t.field("ShopNameField", &ShopName::ShopNameField)
      .field("ReTutorial", &ShopName::ReTutorial)
      .field("tutorial", &ShopName::tutorial);
  t.method("SetShopName", &ShopName::SetShopName);
}

void ShopName::on_start() {
  // The first run's marker goes with the starting money (see the restore's first-run step).
  plat::SaveStore& store = plat::SaveStore::current();
  // An existing marker keeps its value. This comes before the tutorial check, so the marker is
  // written even when no money is paid.
  if (!store.exists(SaveKeys::kTutorial)) store.save(SaveKeys::kTutorial, false);
  if (tutorial) return;
  GlobalVariables* hub = GlobalVariables::hub();
  // Exactly one of the two routes pays; the direct one serves a scene without a hub or spawner.
  if (SpawnBox* spawner = hub ? hub->spawnBox.get() : nullptr)
    spawner->AddToBalance(kStartingMoney);
  else
    SaveGameData::AddBalance(kStartingMoney);
  if (plat::Button* b = ReTutorial.get()) b->interactable = false;
}

// The name is stored even when there is no label to show it; a missing input field gives an empty
// name.
void ShopName::SetShopName() {
  const plat::InputField* field = ShopNameField.get();
  const std::string name = field ? field->text() : std::string();
  GlobalVariables* hub = GlobalVariables::hub();
  SaveGameData* save = hub ? hub->saveData.get() : nullptr;
  if (plat::Text* label = save ? save->ShopName.get() : nullptr) label->text = name;
  plat::SaveStore::current().save(SaveKeys::kShopName, name);
}

}  // namespace game
