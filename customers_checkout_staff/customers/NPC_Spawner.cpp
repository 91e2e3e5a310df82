/*
 * Runs one endless routine, started in on_start(), that paces itself with timed waits and two
 * conditions read from the shop and hub globals, then copies a template into the world. Pacing,
 * choice and copy share that routine, so its cycles follow one another.
 */
#include "customers_checkout_staff/customers/NPC_Spawner.h"

#include <string>

#include "customers_checkout_staff/customers/NPC.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveGameData.h"

namespace game {

PLAT_REFLECT(NPC_Spawner) { t.field("NPC", &NPC_Spawner::NPC).field("Spawns", &NPC_Spawner::Spawns); }

namespace {
constexpr float kFirstWait = 1.0f;
constexpr float kGap = 15.0f;
constexpr float kGapExpanded = 10.0f;
constexpr float kAfterSpawn = 10.0f;
}  // namespace

void NPC_Spawner::on_start() { start(SpawnNPC()); }

plat::Routine NPC_Spawner::SpawnNPC() {
  for (;;) {
    co_await plat::seconds(kFirstWait);
    waitTime = *SaveGameData::shopExpand ? kGapExpanded : kGap;
    co_await plat::seconds(waitTime);
    // With no shop object the condition counts as met, as it does for the hub below, so a missing
    // global doesn't stall the cycle.
    co_await plat::until([] {
      const ShopVariable* shop = ShopVariable::shop();
      return !shop || shop->CurrentPeopleInside <= kMostShopping;
    });
    co_await plat::until([] {
      const GlobalVariables* hub = GlobalVariables::hub();
      return !hub || !hub->endDayActive;
    });
    // The upper bound is exclusive. Index 0 drawn for an empty list fails the size test below, and
    // the cycle logs an error instead of indexing.
    const int t = plat::random().range(0, static_cast<int>(NPC.size()));
    const int s = plat::random().range(0, static_cast<int>(Spawns.size()));
    const plat::GameObject* tmpl =
        t < static_cast<int>(NPC.size()) ? NPC[static_cast<std::size_t>(t)].get() : nullptr;
    const plat::GameObject* point =
        s < static_cast<int>(Spawns.size()) ? Spawns[static_cast<std::size_t>(s)].get() : nullptr;
    if (!tmpl || !point) {
      plat::Log::error("NPC_Spawner on '" + object().path() + "': no customer template or spawn point at " +
                       std::to_string(t) + " / " + std::to_string(s) + "; nobody comes this time");
    } else {
      // Written as false as well as true, so a template last used at point 1 doesn't pass its old
      // mark on to the next copy.
      if (game::NPC* npc = tmpl->get<game::NPC>()) npc->comingOther = (s == 1);
      object().world().instantiate(*tmpl, point->transform().position(), point->transform().rotation());
    }
    co_await plat::seconds(kAfterSpawn);
  }
}

}  // namespace game
