#include "store_core/prices/ChangeItemPrice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/prices/PriceSet.h"
#include "store_core/shelves/SlotData.h"

namespace game {

PLAT_REFLECT(ChangeItemPrice) { t.method("CallChange", &ChangeItemPrice::CallChange); }

void ChangeItemPrice::CallChange() {
  if (!priceSet) {
    plat::GameObject* parent = object().parent();
    priceSet = parent ? parent->get<PriceSet>() : nullptr;
  }
  // The first slot of the tag whose record names an item.
  bool found = false;
  if (PriceSet* tag = priceSet.get())
    for (const auto& o : tag->mySlot) {
      SlotData* s = o ? o->get<SlotData>() : nullptr;
      if (!s) continue;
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
  if (!catalogue || !catalogue->find_item(ItemID)) return;
  hub->globalPriceChange = this;
  plat::Log::info("ChangeItemPrice.CallChange on '" + object().path() + "': the price panel for '" + ItemID +
                  "' is not built yet");
}

}  // namespace game
