#include "store_core/ordering/UpdateTotalBalance.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/text/Text.h"
#include "platform/ui/Text.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/BasketOrderData.h"
#include "store_core/ordering/SpawnBox.h"
#include "store_core/save/SaveGameData.h"

namespace game {

PLAT_REFLECT(UpdateTotalBalance) {
  t.field("TotalText", &UpdateTotalBalance::TotalText);
  t.method("UpdateTotal", &UpdateTotalBalance::UpdateTotal);
  t.method("RemoveTotal", &UpdateTotalBalance::RemoveTotal);
  t.method("StartOrder", &UpdateTotalBalance::StartOrder);
}

namespace {
BasketOrderData* data_of(const plat::Ref<plat::GameObject>& line) {
  plat::GameObject* o = line.get();
  return o ? o->get<BasketOrderData>() : nullptr;
}
}  // namespace

UpdateTotalBalance::UpdateTotalBalance() { currentBasketItems->clear(); }

void UpdateTotalBalance::show_texts() {
  if (plat::Text* t = TotalText.get()) t->text = "<color=#14EE00>$</color>" + plat::format_f2(totalBalance);
  GlobalVariables* hub = GlobalVariables::hub();
  if (plat::Text* count = hub ? hub->basketCountText.get() : nullptr)
    count->text = plat::format_int(static_cast<long long>(currentBasketItems->size()));
}

void UpdateTotalBalance::UpdateTotal() {
  auto& lines = currentBasketItems.get();
  // A line whose object is gone is no line.
  lines.erase(std::remove_if(lines.begin(), lines.end(), [](const auto& l) { return !l.get(); }),
              lines.end());
  totalBalance = 0.0f;
  for (const auto& line : lines)
    if (BasketOrderData* d = data_of(line)) totalBalance += d->Price;
  show_texts();
}

void UpdateTotalBalance::RemoveTotal() {
  totalBalance = 0.0f;
  auto& lines = currentBasketItems.get();
  for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    if (plat::GameObject* o = it->get()) plat::destroy(o);
  lines.clear();
  show_texts();
}

void UpdateTotalBalance::blocker(bool on) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (plat::GameObject* b = hub ? hub->uiBlocker.get() : nullptr) b->set_active(on);
}

void UpdateTotalBalance::StartOrder() {
  if (ordering()) return;  // the blocker keeps the button from a second press; a second call is ignored
  blocker(true);
  ordering_ = true;
  start(SpawnItems());
}

plat::Routine UpdateTotalBalance::SpawnItems() {
  if (totalBalance > SaveGameData::Balance.get()) {
    Feedback::toast(kNoMoney);
    blocker(false);
    ordering_ = false;
    co_return;
  }
  Feedback::toast(kOrdered);
  delivered_.clear();
  const std::vector<plat::Ref<plat::GameObject>> lines = currentBasketItems.get();
  for (const auto& line : lines) {
    co_await plat::seconds(kLineWait);
    if (BasketOrderData* d = data_of(line)) deliver(*d);
    delivered_.push_back(line);
  }
  Feedback::sound(kDeliveredSound);
  delivered_.clear();
  RemoveTotal();
  blocker(false);
  ordering_ = false;
}

bool UpdateTotalBalance::deliver(BasketOrderData& line) {
  GlobalVariables* hub = GlobalVariables::hub();
  SpawnBox* spawner = hub ? hub->spawnBox.get() : nullptr;
  if (!spawner) {
    plat::Log::error("order: the scene has no spawner (GlobalVariables.spawnBox); the line '" + line.ItemID +
                     "' was not delivered and not charged");
    return false;
  }
  if (line.furniture()) {
    // The crate is looked up first: an item the catalogue does not have (or one without a crate that
    // carries a BigBoxDataHolder) is passed over and not charged.
    const DataCreator* catalogue = hub->itemData.get();
    const ItemClassData* row = catalogue ? catalogue->find_item(line.ItemID) : nullptr;
    plat::GameObject* crate = row ? row->ModellItem.get() : nullptr;
    if (!crate || !crate->get<BigBoxDataHolder>()) {
      plat::Log::info("order: the furniture '" + line.ItemID +
                      "' has no crate in the catalogue; the line was passed over and not charged");
      return false;
    }
    bigBox = crate;
    if (!spawner->SpawnCustomBigBox(bigBox)) return false;  // no crate: not charged
    const plat::Text* label = line.ItemName.get();
    Feedback::toast((label ? label->text : line.ItemID) + " 已订购!");
    SaveGameData::DeductBalance(line.Price);
    return true;
  }
  int made = 0;
  for (int i = 0; i < line.boxes(); ++i) made += spawner->SpawnCustomBox(line.ItemID, kGoodsBoxItems) ? 1 : 0;
  if (made == 0) return false;
  SaveGameData::DeductBalance(line.Price);
  return true;
}

void UpdateTotalBalance::on_disable() {
  // Hidden while an order runs (its routine stops with it): the lines delivered and paid for leave the
  // basket, the others stay for a later order, and the blocker goes so that the screen stays usable.
  if (!ordering_ || object().is_destroying()) return;  // a scene that goes takes the blocker along
  ordering_ = false;
  auto& lines = currentBasketItems.get();
  for (const auto& done : delivered_) {
    plat::GameObject* o = done.get();
    if (!o) continue;
    lines.erase(std::remove_if(lines.begin(), lines.end(), [o](const auto& l) { return l.get() == o; }),
                lines.end());
    plat::destroy(o);
  }
  delivered_.clear();
  UpdateTotal();
  blocker(false);
}

}  // namespace game
