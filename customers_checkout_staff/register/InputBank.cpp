/*
 * Checks the amount typed at the card terminal against the register total and settles the sale
 * when they agree. FinishSet parses first and compares second, and a refusal leaves the payment
 * active for another try. The settlement clears the active flag, which blocks further confirms.
 */
#include "customers_checkout_staff/register/InputBank.h"

#include <cmath>

#include "customers_checkout_staff/register/BasketTotalPrice.h"
#include "customers_checkout_staff/register/SaleSettlement.h"
#include "platform/core/Log.h"
#include "platform/text/Text.h"
#include "platform/ui/InputField.h"
#include "store_core/feedback/Feedback.h"

namespace game {

PLAT_REFLECT(InputBank) {
  t.field("terminalInput", &InputBank::terminalInput)
      .field("payGlow", &InputBank::payGlow)
      .field("arrow", &InputBank::arrow);
  t.method("FinishSet", &InputBank::FinishSet);
}

namespace {
constexpr const char* kInvalidToast = "价格无效!";
}

std::optional<float> InputBank::parse_amount(std::string_view text) { return plat::parse_float_en_us(text); }

// For a total of 12.50, typing 12.46 passes and 12.40 does not.
bool InputBank::accepts(float typed, float total) { return std::fabs(typed - total) < kTolerance; }

// The flag is class-wide, so a newly created terminal clears it and confirms do nothing until a
// card payment sets it.
void InputBank::on_create() { cardPaymentActive = false; }

void InputBank::FinishSet() {
  if (!cardPaymentActive) return;  // no card tapped: nothing to settle
  plat::InputField* field = terminalInput.get();
  if (!field) return;
  const std::optional<float> typed = parse_amount(field->text());
  if (!typed) {
    // The refusal text is not a number, so confirming again without retyping ends up here again.
    field->set_text(kInvalid);
    Feedback::toast(kInvalidToast);
    Feedback::show(payGlow, false);
    return;
  }
  const float total = BasketTotalPrice::Value;
  plat::Log::info("terminal: typed " + plat::format_g7(*typed) + ", total " + plat::format_g7(total));
  if (!accepts(*typed, total)) {
    field->set_text(kInvalid);
    Feedback::toast(kInvalidToast);
    plat::Log::info(kInvalid);
    return;
  }
  SaleSettlement::settle(SaleSettlement::Payment::Card, *this);
}

plat::Routine InputBank::EndDayCheck() { return SaleSettlement::EndDayCheck(); }

}  // namespace game
