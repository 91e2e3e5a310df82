/*
 * Switches the basket panel on each Enabler call and shows its two buttons according to the shared
 * basket list. Enabler acts on a click's worth of state in switching, while on_update polls the
 * list, so a line added while the panel is open brings the buttons up without another call.
 */
#include "store_core/ordering/ButtonDisabler.h"

#include "platform/ui/Button.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/ordering/UpdateTotalBalance.h"

namespace game {

PLAT_REFLECT(ButtonDisabler) {
  t.field("basketScrollView", &ButtonDisabler::basketScrollView)
      .field("emptyBasket", &ButtonDisabler::emptyBasket)
      .field("orderItem", &ButtonDisabler::orderItem);
  t.method("Enabler", &ButtonDisabler::Enabler);
}

namespace {
bool basket_holds_lines() { return !UpdateTotalBalance::currentBasketItems->empty(); }
}  // namespace

void ButtonDisabler::on_start() { myButton = get<plat::Button>(); }

void ButtonDisabler::Enabler() {
  if (switching) {
    Feedback::show(basketScrollView, false);
    Feedback::show(emptyBasket, false);
    Feedback::show(orderItem, false);
    switching = false;
    return;
  }
  Feedback::show(basketScrollView, true);
  if (basket_holds_lines()) {
    Feedback::show(emptyBasket, true);
    Feedback::show(orderItem, true);
  }
  switching = true;
}

void ButtonDisabler::on_update() {
  // An empty basket changes nothing here: buttons already showing stay until Enabler closes the
  // panel.
  if (!basket_holds_lines()) return;
  Feedback::show(emptyBasket, true);
  Feedback::show(orderItem, true);
}

}  // namespace game
