#pragma once
// The card terminal. The player types the total shown on the register screen and confirms (FinishSet):
// an amount within 0.05 of the total settles the sale by card; anything else reads "INVALID PRICE" and
// the player types again. The confirm works only while a card payment runs (the card was tapped and the
// sale not yet settled); the settlement hides the terminal panel.
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class InputField;
}

namespace game {

class InputBank : public plat::Component {
  PLAT_COMPONENT(InputBank)

  static constexpr float kTolerance = 0.05f;
  static constexpr const char* kInvalid = "INVALID PRICE";

  // A card was tapped and its sale is not settled yet.
  inline static plat::RunLocal<bool> cardPaymentActive{false};

  plat::Ref<plat::InputField> terminalInput;  // scene: where the amount is typed
  plat::Ref<plat::GameObject> payGlow;        // scene: the terminal's highlight
  plat::Ref<plat::GameObject> arrow;          // scene: the hint arrow

  // The typed text as an en-US number; nullopt for anything that is not one (empty, "INVALID PRICE",
  // NaN, infinities, hex, out of range).
  static std::optional<float> parse_amount(std::string_view text);
  // The typed amount pays the total (32-bit difference below the tolerance).
  static bool accepts(float typed, float total);

  void FinishSet();
  plat::Routine EndDayCheck();

  void on_create() override;
};

}  // namespace game
