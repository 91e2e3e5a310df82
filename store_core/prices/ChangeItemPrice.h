#pragma once
// The clickable label of one price tag; its parent object carries the tag's PriceSet. CallChange opens
// the price panel for the item on the tag's slots (the aim's ChangePrice button, and the player's fill of
// an empty bar) and makes this tag the one the panel applies to (GlobalVariables.globalPriceChange); a tag
// whose slots hold no item refuses with a toast. ChangeThePrice writes the accepted price into every
// slot the tag covers, empty ones included, and saves it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Animator;
class Image;
}  // namespace plat

namespace game {

class PriceSet;
class SlotData;

class ChangeItemPrice : public plat::Component {
  PLAT_COMPONENT(ChangeItemPrice)

  static constexpr const char* kFillFirst = "填满货架来定价!";  // shown followed by six U+0000

  plat::Ref<plat::Image> myImage;        // run-time: the label's image
  plat::Color myColor{1, 1, 1, 1};       // run-time: its colour when the label started
  plat::Ref<plat::Animator> myAnimator;  // run-time: the highlight, switched by the aim
  plat::Ref<PriceSet> priceSet;          // run-time: the parent's price set
  std::string ItemID;                    // the item the last opening found on the tag's slots
  plat::Ref<SlotData> slotData;          // the slot the last opening examined last

  void CallChange();
  void ChangeThePrice();
  // The image's colour back to what it was at start (the aim calls it when it switches the highlight
  // off, so whatever colour the highlight left goes).
  void reset_colour();

  void on_start() override;

 private:
  PriceSet* tag();
};

}  // namespace game
