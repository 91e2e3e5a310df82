/*
 * Settles a customer's look at start by drawing one index and walking the list once, activating
 * that entry and destroying the others; empty entries are passed over.
 */
#include "customers_checkout_staff/customers/npcChooser.h"

#include "platform/core/Engine.h"
#include "platform/core/World.h"

namespace game {

PLAT_REFLECT(npcChooser) { t.field("npcList", &npcChooser::npcList); }

void npcChooser::on_start() {
  if (npcList.empty()) return;
  const int keep = plat::random().range(0, static_cast<int>(npcList.size()));
  for (int i = 0; i < static_cast<int>(npcList.size()); ++i) {
    plat::GameObject* look = npcList[static_cast<std::size_t>(i)].get();
    if (!look) continue;
    if (i == keep)
      look->set_active(true);
    else
      plat::destroy(look);
  }
}

}  // namespace game
