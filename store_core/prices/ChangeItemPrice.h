#pragma once
// The clickable label of one price tag; its parent object carries the tag's PriceSet. Opening the price
// panel (CallChange: the aim's ChangePrice button, and the player's fill of an empty bar) finds the item
// on the tag's slots and makes this tag the one the panel applies to (GlobalVariables.globalPriceChange).
// A tag whose slots hold no item refuses with a toast. The panel itself comes with the price feature.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

class PriceSet;
class SlotData;

class ChangeItemPrice : public plat::Component {
  PLAT_COMPONENT(ChangeItemPrice)

  static constexpr const char* kFillFirst = "填满货架来定价!";  // shown followed by six U+0000

  plat::Ref<PriceSet> priceSet;  // run-time: the parent's price set
  std::string ItemID;            // the item the last opening found on the tag's slots
  plat::Ref<SlotData> slotData;  // the slot the last opening examined last

  void CallChange();
};

}  // namespace game
