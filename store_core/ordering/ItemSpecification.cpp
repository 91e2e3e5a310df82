/*
 * Runs one catalogue card: it shows the card as locked, furniture or goods, steps the amount and
 * turns it into a basket line. on_enable picks the look, Increase and Decrease change amount, and
 * on_update copies amount into the input field. CreateList prices the amount with line_price,
 * stores the results in a new BasketOrderData and adds the line to the shared list that the basket
 * total and ButtonDisabler use.
 */
#include "store_core/ordering/ItemSpecification.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/BasketOrderData.h"
#include "store_core/ordering/UpdateTotalBalance.h"
#include "store_core/save/SaveGameData.h"

namespace game {

PLAT_REFLECT(ItemSpecification) {
  t.field("ItemID", &ItemSpecification::ItemID)
      .field("itemType", &ItemSpecification::itemType)
      .field("amount", &ItemSpecification::amount)
      .field("price", &ItemSpecification::price)
      .field("Tier", &ItemSpecification::Tier)
      .field("ItemName", &ItemSpecification::ItemName)
      .field("ItemDescription", &ItemSpecification::ItemDescription)
      .field("ItemType", &ItemSpecification::ItemType)
      .field("ItemPrice", &ItemSpecification::ItemPrice)
      .field("ItemImage", &ItemSpecification::ItemImage)
      .field("myImage", &ItemSpecification::myImage)
      .field("BasketOrder", &ItemSpecification::BasketOrder)
      .field("BasketLinePrefab", &ItemSpecification::BasketLinePrefab)
      .field("Adding", &ItemSpecification::Adding)
      .field("SimpleAdding", &ItemSpecification::SimpleAdding)
      .field("amountField", &ItemSpecification::amountField)
      .field("LevelLock", &ItemSpecification::LevelLock)
      .field("LevelLockTier", &ItemSpecification::LevelLockTier)
      .field("slotImages", &ItemSpecification::slotImages);
  t.method("Increase", &ItemSpecification::Increase);
  t.method("Decrease", &ItemSpecification::Decrease);
  t.method("CreateList", &ItemSpecification::CreateList);
}

void ItemSpecification::set_background(std::size_t index) {
  // An index past the end of slotImages leaves the current sprite in place, so a card with fewer
  // pictures still works.
  if (plat::Image* image = myImage.get(); image && index < slotImages.size())
    image->sprite = slotImages[index];
}

void ItemSpecification::on_enable() {
  const std::string tierText = "等级 " + plat::format_int(Tier);
  // The store level is read only here, so a card already on screen keeps its locked look after a
  // level gain until it is enabled again.
  if (locked(Tier, SaveGameData::StoreLevel.get())) {
    Feedback::show(LevelLock, true);
    if (plat::Text* label = LevelLockTier.get()) label->text = tierText;
    Feedback::show(Adding, false);
    set_background(1);
    return;
  }
  Feedback::show(LevelLock, false);
  if (furniture()) {
    Feedback::show(SimpleAdding, true);
    set_background(1);
  } else {
    if (Tier != 1)
      if (plat::Text* label = LevelLockTier.get()) label->text = tierText;
    Feedback::show(Adding, true);
    set_background(0);
  }
}

void ItemSpecification::on_update() {
  plat::InputField* field = amountField.get();
  if (!field) return;
  std::string shown = plat::format_g7(amount);
  // The field follows amount: other text in it is replaced on the next update. The comparison
  // avoids setting the same text every frame.
  if (field->text() != shown) field->set_text_without_notify(std::move(shown));
}

void ItemSpecification::Increase() {
  Feedback::sound(kStepSound);
  // Tested before adding, so a step cannot take amount past kMaxAmount; the step sound has already
  // played by then.
  if (amount > kMaxAmount - 1.0f) return;
  // True on the step from 0 to 1, which brings up BasketOrder; Decrease hides it again on the step
  // from 1 to 0.
  if (amount < 1.0f) Feedback::show(BasketOrder, true);
  amount += 1.0f;
}

void ItemSpecification::Decrease() {
  Feedback::sound(kStepSound);
  if (amount <= 0.0f) {
    amount = 0.0f;
    Feedback::show(BasketOrder, false);
    return;
  }
  amount -= 1.0f;
  if (amount <= 0.0f) Feedback::show(BasketOrder, false);
}

// Goods are priced per item but sold by the box, furniture by the piece. At price 2 and amount 3,
// with eight items to a box, goods cost 2 * 8 * 3 = 48 and furniture 2 * 3 = 6. An amount of 0
// counts as one, giving 16 or 2.
void ItemSpecification::line_price(float& linePrice, float& quantity) const {
  if (amount > 0.0f) {
    quantity = amount;
    linePrice = furniture() ? price * amount : price * kItemsPerBox * amount;
  } else {
    quantity = 1.0f;
    linePrice = furniture() ? price : price * kItemsPerBox;
  }
}

void ItemSpecification::CreateList() {
  GlobalVariables* hub = GlobalVariables::hub();
  plat::GameObject* content = hub ? hub->BasketScollContent.get() : nullptr;
  plat::GameObject* tmpl = BasketLinePrefab.get();
  if (!content || !tmpl) {
    plat::Log::error(
        "ItemSpecification on '" + object().path() +
        "': no basket (GlobalVariables.BasketScollContent) or no line template (BasketLinePrefab)");
    return;
  }
  // Checked before the copy is made, and it counts the panel's children. Lines for the same item
  // are not merged, so each takes a place.
  if (content->child_count() >= static_cast<std::size_t>(kMaxLines)) {
    Feedback::toast(kBasketFull);
    return;
  }
  plat::GameObject* line = object().world().instantiate(*tmpl, content);
  BasketOrderData* data = line->get<BasketOrderData>();
  if (!data) {
    plat::Log::error("ItemSpecification on '" + object().path() +
                     "': the basket line template carries no BasketOrderData");
    // Removes the copy just made, which would otherwise stay in the panel as a row with no order
    // behind it.
    plat::destroy(line);
    return;
  }
  line_price(data->Price, data->Quanity);
  data->ItemID = ItemID;
  data->MyItemType = itemType;
  // The line joins the list before SetOrderData, because that call ends in UpdateTotal and the new
  // line has to be there by then.
  UpdateTotalBalance::currentBasketItems->emplace_back(line);
  data->SetOrderData();
  // hub needs no test here: content came from it, and a missing content returned earlier.
  if (plat::Animator* glow = hub->basketButton.get()) glow->play("ScaleGlow");
  Feedback::sound(kAddSound);
}

}  // namespace game
