/*
 * Writes the label once per enable, so a bill that changes while the overlay is up shows only
 * after the next enable.
 */
#include "customers_checkout_staff/register/SetBillText.h"

#include "customers_checkout_staff/register/CashRegisterHandler.h"
#include "platform/text/Text.h"
#include "platform/ui/Text.h"

namespace game {

PLAT_REFLECT(SetBillText) { t.field("myText", &SetBillText::myText); }

std::string SetBillText::bill_text(float bill) {
  return "顾客给你 $" + plat::format_f2(bill) + "\n 你需要找余.";
}

void SetBillText::on_enable() {
  const CashRegisterHandler* reg = CashRegisterHandler::current();
  // Without a current register the text names a bill of 0 instead of keeping an earlier one.
  if (plat::Text* label = myText.get()) label->text = bill_text(reg ? reg->billWeUse : 0.0f);
}

}  // namespace game
