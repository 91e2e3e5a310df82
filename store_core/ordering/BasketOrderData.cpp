/*
 * Writes a basket line's labels and keeps the basket total in step when the line is filled in or
 * removed. ItemID, Price and Quanity must be set before SetOrderData, which turns them into text
 * and does not compute them. Both methods end in UpdateTotal, reached through the hub, and skip it
 * when there is no hub or basket.
 */
#include "store_core/ordering/BasketOrderData.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/text/Text.h"
#include "platform/ui/Text.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/ItemSpecification.h"
#include "store_core/ordering/UpdateTotalBalance.h"

namespace game {

PLAT_REFLECT(BasketOrderData) {
  t.field("ItemID", &BasketOrderData::ItemID)
      .field("ItemName", &BasketOrderData::ItemName)
      .field("ItemCalculatedPrice", &BasketOrderData::ItemCalculatedPrice)
      .field("Price", &BasketOrderData::Price)
      .field("Quanity", &BasketOrderData::Quanity)
      .field("MyItemType", &BasketOrderData::MyItemType);
  t.method("SetOrderData", &BasketOrderData::SetOrderData);
  t.method("RemoveOrder", &BasketOrderData::RemoveOrder);
}

bool BasketOrderData::furniture() const { return MyItemType == ItemSpecification::kFurniture; }

// The cast drops the fraction before the minimum is applied: 2.9 gives 2, while 0.5 becomes 0 and
// is raised to 1.
int BasketOrderData::boxes() const { return std::max(1, static_cast<int>(Quanity)); }

void BasketOrderData::SetOrderData() {
  if (plat::Text* t = ItemName.get()) t->text = ItemID + " x" + plat::format_g7(Quanity);
  // Appended, not "$" + temporary: g++ 12 warns falsely (-Wrestrict) on that.
  if (plat::Text* t = ItemCalculatedPrice.get()) t->text = std::string("$").append(plat::format_g7(Price));
  GlobalVariables* hub = GlobalVariables::hub();
  if (UpdateTotalBalance* basket = hub ? hub->totalBalance.get() : nullptr) basket->UpdateTotal();
}

void BasketOrderData::RemoveOrder() {
  plat::destroy(&object());
  auto& lines = UpdateTotalBalance::currentBasketItems.get();
  // The line is found by its object, not its ItemID, so another line for the same item stays. The
  // erase comes before UpdateTotal, which then finds the list without this line.
  lines.erase(
      std::remove_if(lines.begin(), lines.end(), [this](const auto& l) { return l.get() == &object(); }),
      lines.end());
  GlobalVariables* hub = GlobalVariables::hub();
  if (UpdateTotalBalance* basket = hub ? hub->totalBalance.get() : nullptr) basket->UpdateTotal();
}

}  // namespace game
