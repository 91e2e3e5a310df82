/*
 * Carries an accepted price from the text field to the open tag. FinishSet parses the text, tests
 * it against the panel's tolerance and passes it on through the hub, which holds both the price
 * and the tag that opened the panel, so this component needs no reference to the tag itself.
 */
#include "store_core/prices/AcceptPrice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/prices/ChangeItemPrice.h"
#include "store_core/prices/PriceChangeLayout.h"
#include "store_core/prices/TypedPrice.h"

namespace game {

PLAT_REFLECT(AcceptPrice) {
  t.field("m_InputField", &AcceptPrice::m_InputField).field("priceMain", &AcceptPrice::priceMain);
  t.method("FinishSet", &AcceptPrice::FinishSet);
}

void AcceptPrice::on_start() {
  setPrice = object().get<plat::Button>();
  if (plat::Button* b = setPrice.get()) b->on_click.add_listener(this, &AcceptPrice::FinishSet, "FinishSet");
}

void AcceptPrice::on_update() {
  // Nothing ever makes the button unavailable; kept so for a scene that starts it switched off.
  if (m_InputField)
    if (plat::Button* b = setPrice.get()) b->interactable = true;
}

void AcceptPrice::FinishSet() {
  const plat::InputField* field = m_InputField.get();
  // A missing field is handled like unreadable text.
  const std::optional<float> price = field ? TypedPrice::parse(field->text()) : std::nullopt;
  if (!price) {
    plat::Log::error(kInvalid);
    return;
  }
  const PriceChangeLayout* panel = priceMain.get();
  // ChangeItemPrice stored this tolerance when it opened the panel, so it belongs to the item on
  // show.
  if (TypedPrice::too_high(*price, panel ? panel->tolerancePrice : 0.0f)) {
    Feedback::toast(kTooHigh);
    return;
  }
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub) return;
  // Must be written before ChangeThePrice, which copies it from the hub into the slots.
  hub->PriceWeChangeTo = *price;
  Feedback::toast(kChanged);
  if (ChangeItemPrice* tag = hub->globalPriceChange.get()) tag->ChangeThePrice();
  if (plat::GameObject* ui = hub->priceChangeUI.get()) ui->set_active(false);
}

}  // namespace game
