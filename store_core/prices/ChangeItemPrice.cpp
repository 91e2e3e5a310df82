/*
 * Opens the price panel for one tag and later writes the accepted price into that tag's slots.
 * CallChange finds an item among the slots, fills the panel from its catalogue row and registers
 * this tag with the hub; ChangeThePrice is then called on the registered tag, once the hub holds
 * the new price.
 */
#include "store_core/prices/ChangeItemPrice.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/prices/PriceChangeLayout.h"
#include "store_core/prices/PriceSet.h"
#include "store_core/shelves/SlotData.h"

namespace game {

PLAT_REFLECT(ChangeItemPrice) {
  t.method("CallChange", &ChangeItemPrice::CallChange)
      .method("ChangeThePrice", &ChangeItemPrice::ChangeThePrice);
}

void ChangeItemPrice::on_start() {
  myImage = object().get<plat::Image>();
  if (const plat::Image* image = myImage.get()) myColor = image->color;
  myAnimator = object().get<plat::Animator>();
  tag();
}

PriceSet* ChangeItemPrice::tag() {
  // An empty result is not final: the search is repeated on the next call. on_start calls this
  // just to fill the cache.
  if (!priceSet) {
    plat::GameObject* parent = object().parent();
    priceSet = parent ? parent->get<PriceSet>() : nullptr;
  }
  return priceSet.get();
}

void ChangeItemPrice::reset_colour() {
  const plat::Animator* a = myAnimator.get();
  // Acts only when there is an animator and it is disabled, so the starting colour is not written
  // while the animator runs.
  if (plat::Image* image = myImage.get(); image && a && !a->enabled()) image->color = myColor;
}

void ChangeItemPrice::CallChange() {
  // The first slot of the tag whose record names an item.
  bool found = false;
  if (PriceSet* set = tag())
    for (const auto& o : set->mySlot) {
      SlotData* s = o ? o->get<SlotData>() : nullptr;
      if (!s) continue;
      // Set before the record is tested, but the loop stops at the first match, so after a
      // successful search slotData and ItemID belong to the same slot.
      slotData = s;
      if (!s->ClassList.empty() && !s->ClassList.front().ItemID.empty()) {
        ItemID = s->ClassList.front().ItemID;
        found = true;
        break;
      }
    }
  if (!found) {
    Feedback::toast(std::string(kFillFirst) + std::string(6, '\0'));
    return;
  }
  GlobalVariables* hub = GlobalVariables::hub();
  const DataCreator* catalogue = hub ? hub->itemData.get() : nullptr;
  const ItemClassData* row = catalogue ? catalogue->find_item(ItemID) : nullptr;
  if (!row) return;  // an item the catalogue does not know: nothing opens
  // The hub cannot be null here, because the row was reached through it.
  plat::GameObject* panelObject = hub->priceChangeUI.get();
  if (PriceChangeLayout* panel = panelObject ? panelObject->get<PriceChangeLayout>() : nullptr) {
    const SlotData* slot = slotData.get();
    panel->UpdateData(row->DefaultItemPrice, slot ? slot->CurrentPrice : 0.0f, row->ItemImage);
    panel->tolerancePrice = row->TolerancePrice;
  }
  // Shown after it has been filled, so the panel does not open with the previous item's values.
  if (panelObject) panelObject->set_active(true);
  hub->globalPriceChange = this;
}

void ChangeItemPrice::ChangeThePrice() {
  const GlobalVariables* hub = GlobalVariables::hub();
  PriceSet* set = tag();
  if (!hub || !set) return;
  for (const auto& o : set->mySlot) {
    SlotData* slot = o ? o->get<SlotData>() : nullptr;
    if (!slot) continue;
    // Slots without an item get the price as well, not just the one the panel was filled from.
    slot->CurrentPrice = hub->PriceWeChangeTo;
    slot->SaveCurrentPrice();
  }
}

}  // namespace game
