/*
 * Fills the contents panel from the box the aim has bound. Enabling the panel starts a very short
 * wait and then Set, while Recheck clears both flags and runs Set at once. The flags hold Set to
 * one lookup, and disabling the panel clears them so that the next showing looks again.
 */
#include "store_core/boxes/SetTextData.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/player/Raycasting.h"

namespace game {

PLAT_REFLECT(SetTextData) {
  t.field("ItemName", &SetTextData::ItemName)
      .field("icoSprite", &SetTextData::icoSprite)
      .field("Trash", &SetTextData::Trash);
  t.method("Set", &SetTextData::Set).method("Recheck", &SetTextData::Recheck);
}

void SetTextData::on_enable() { start(set_later()); }

void SetTextData::on_disable() {
  dataSet = false;
  searchProgress = false;
}

plat::Routine SetTextData::set_later() {
  co_await plat::seconds(0.0001f);
  Set();
}

void SetTextData::Recheck() {
  dataSet = false;
  searchProgress = false;
  Set();
}

void SetTextData::Set() {
  if (dataSet || searchProgress) return;
  BoxDataHolder* box = Raycasting::boxDataHolder->get();
  if (!box) return;
  // Raised only once a box is bound, so a call that finds none can simply be repeated. From here
  // on a failed lookup is not retried until the flags are cleared.
  searchProgress = true;
  if (box->secretItemId.empty()) {
    if (plat::Text* name = ItemName.get()) name->text = "EMPTY";
    if (plat::Image* icon = icoSprite.get()) icon->sprite = Trash;
    dataSet = true;
    return;
  }
  GlobalVariables* hub = GlobalVariables::hub();
  const DataCreator* catalogue = hub ? hub->itemData.get() : nullptr;
  const ItemClassData* row = catalogue ? catalogue->find_item(box->secretItemId) : nullptr;
  if (!row) return;  // unknown item: the panel keeps what it showed
  if (plat::Text* name = ItemName.get()) name->text = row->ItemNameENG;
  if (plat::Image* icon = icoSprite.get()) icon->sprite = row->ItemImage;
  dataSet = true;
}

}  // namespace game
