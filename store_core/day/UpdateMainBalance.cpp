/*
 * Caches the text component of its own object at start, then rebuilds the label from
 * SaveGameData::Balance every frame; without that component the update does nothing.
 */
#include "store_core/day/UpdateMainBalance.h"

#include "platform/text/Text.h"
#include "platform/ui/Text.h"
#include "store_core/save/SaveGameData.h"

namespace game {

PLAT_REFLECT(UpdateMainBalance) {}

std::string UpdateMainBalance::label_for(float balance) {
  return "商店余额:        <color=#14EE00>$</color>" + plat::format_f2(balance);
}

void UpdateMainBalance::on_start() { balanceText = get<plat::Text>(); }

void UpdateMainBalance::on_update() {
  if (plat::Text* t = balanceText.get()) t->text = label_for(SaveGameData::Balance.get());
}

}  // namespace game
