#pragma once
// The register screen's total label. The total of the sale being scanned (Value) and the served
// customer's basket (globalBasket: the customer whose item list the register works on) are class-wide.
// Starting the label empties that basket and sets the total to 0, so a day never begins with a stale
// total; every frame the label reads the total with two decimals and "$" after it ("12.50$").
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Text;
}

namespace game {

class NPC;

class BasketTotalPrice : public plat::Component {
  PLAT_COMPONENT(BasketTotalPrice)

  inline static plat::RunLocal<plat::Ref<plat::Text>> BasketComputerPrice;
  inline static plat::RunLocal<float> Value{0.0f};
  inline static plat::RunLocal<plat::Ref<NPC>> globalBasket;

  // The list globalBasket refers to (the customer's myBasketItems), or nullptr.
  static std::vector<plat::Ref<plat::GameObject>>* basket_items();
  // Empties the list globalBasket refers to, then lets it refer to this customer's list.
  static void take_basket(NPC& customer);

  void on_start() override;
  void on_update() override;
};

}  // namespace game
