/*
 * Keeps one class-wide sale total and served customer, with the item list looked up inside that
 * customer at each call.
 */
#include "customers_checkout_staff/register/BasketTotalPrice.h"

#include "customers_checkout_staff/customers/NPC.h"
#include "platform/text/Text.h"
#include "platform/ui/Text.h"

namespace game {

PLAT_REFLECT(BasketTotalPrice) {}

std::vector<plat::Ref<plat::GameObject>>* BasketTotalPrice::basket_items() {
  NPC* owner = globalBasket->get();
  return owner ? &owner->myBasketItems : nullptr;
}

// The old list is emptied before the reference moves; passing the customer already referred to
// therefore empties that customer's own list.
void BasketTotalPrice::take_basket(NPC& customer) {
  if (auto* items = basket_items()) items->clear();
  globalBasket = plat::Ref<NPC>(&customer);
}

void BasketTotalPrice::on_start() {
  if (auto* items = basket_items()) items->clear();
  globalBasket = plat::Ref<NPC>();
  Value = 0.0f;
  BasketComputerPrice = plat::Ref<plat::Text>(get<plat::Text>());
}

void BasketTotalPrice::on_update() {
  if (plat::Text* label = BasketComputerPrice->get()) label->text = plat::format_f2(Value) + "$";
}

}  // namespace game
