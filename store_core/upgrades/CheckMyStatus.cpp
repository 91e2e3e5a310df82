/*
 * Shows whether an upgrade is owned and carries out its purchase. The text in checkWhat selects
 * the upgrade in both CheckStatus and TryBuy, while ownership and balance live in SaveGameData's
 * class-wide values, shared by the cards.
 */
#include "store_core/upgrades/CheckMyStatus.h"

#include "store_core/feedback/Feedback.h"
#include "store_core/save/SaveGameData.h"

namespace game {

PLAT_REFLECT(CheckMyStatus) {
  t.field("Unlocked", &CheckMyStatus::Unlocked)
      .field("Buy", &CheckMyStatus::Buy)
      .field("lv2Buy", &CheckMyStatus::lv2Buy)
      .field("checkWhat", &CheckMyStatus::checkWhat)
      .field("myPrice", &CheckMyStatus::myPrice);
  t.method("CheckStatus", &CheckMyStatus::CheckStatus);
  t.method("TryBuy", &CheckMyStatus::TryBuy);
}

namespace {
// The pointer to member lets both expansions share this code. With no save object or wall it does
// nothing, and the purchase still completes.
void hide_wall(plat::Ref<plat::GameObject> SaveGameData::*wall) {
  if (SaveGameData* save = SaveGameData::SaveGameGlobal->get())
    if (plat::GameObject* w = (save->*wall).get()) w->set_active(false);
}
}  // namespace

void CheckMyStatus::owned(bool yes) {
  Feedback::show(Unlocked, yes);
  Feedback::show(Buy, !yes);
}

void CheckMyStatus::on_start() { CheckStatus(); }

void CheckMyStatus::CheckStatus() {
  if (checkWhat == kExpand) {
    owned(SaveGameData::shopExpand.get());
  } else if (checkWhat == kExpandLV2) {
    // While the first expansion is not owned, both objects keep the visibility the scene gave
    // them.
    if (SaveGameData::shopExpand.get()) owned(SaveGameData::shopExpandLV2.get());
  } else if (checkWhat == kCanColor) {
    owned(SaveGameData::canColor.get());
  }
}

void CheckMyStatus::TryBuy() {
  // A balance equal to the price is enough: 500 buys a 500 upgrade.
  if (myPrice > SaveGameData::Balance.get()) {
    Feedback::toast(kNoMoney);
    return;
  }
  Feedback::toast(kUnlocked);
  if (checkWhat == kExpand) {
    SaveGameData::shopExpand = true;
    SaveGameData::SaveExpand();
    SaveGameData::DeductBalance(myPrice);
    Feedback::sound(kBoughtSound);
    hide_wall(&SaveGameData::removeWall);
    owned(true);
    // The second card's earlier check changed nothing while this flag was off, so its button is
    // shown from here.
    Feedback::show(lv2Buy, true);
  } else if (checkWhat == kCanColor) {
    SaveGameData::canColor = true;
    SaveGameData::SaveCanColor();
    SaveGameData::DeductBalance(myPrice);
    Feedback::sound(kBoughtSound);
    owned(true);
  } else if (checkWhat == kExpandLV2) {
    SaveGameData::shopExpandLV2 = true;
    SaveGameData::SaveExpandLV2();
    SaveGameData::DeductBalance(myPrice);
    Feedback::sound(kBoughtSound);
    hide_wall(&SaveGameData::removeWallLV2);
    owned(true);
  }
}

}  // namespace game
