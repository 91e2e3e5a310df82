/*
 * Picks goods for one customer and reserves them without suspending. GivePlayerItem() takes the
 * customer from currentNPC and seeds a generator; choose() fills the customer's lists, marks the
 * slots through someoneDesire and takes them out of the shared CurrentShopItems pool, then starts
 * the customer's next routine. Both outcomes clear chooseProgress, which ends the turn.
 */
#include "customers_checkout_staff/customers/ShopItemGiver.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "customers_checkout_staff/customers/NPC.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/Text.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/SlotData.h"

namespace game {

PLAT_REFLECT(ShopItemGiver) { t.method("GivePlayerItem", &ShopItemGiver::GivePlayerItem); }

namespace {
constexpr int kWantedMost = 6;
constexpr int kWantedMostExpanded = 11;

std::string slot_text(SlotData& s) {
  const std::string id = s.ClassList.empty() ? std::string() : s.ClassList.front().ItemID;
  return id + " (" + plat::format_f2(s.CurrentPrice) + ") at " + s.unit_id() + "/" + s.object().name();
}
}  // namespace

void ShopItemGiver::GivePlayerItem() {
  NPC* npc = currentNPC.get();
  if (!npc) {
    plat::Log::info("ShopItemGiver: no customer to choose for");
    chooseProgress = false;
    return;
  }
  plat::Random keys = plat::Random::clock_seeded();
  choose(*npc, keys);
}

void ShopItemGiver::choose(NPC& npc, plat::Random& keys) {
  ShopVariable* shop = ShopVariable::shop();
  std::vector<plat::Ref<SlotData>> none;
  // The pool is the shop's own list by reference, so what is erased here and at the end is gone
  // for later customers too. Without a shop it is an empty local list.
  std::vector<plat::Ref<SlotData>>& pool = shop ? shop->CurrentShopItems : none;
  // Dropping dead references first lets the walk below dereference each entry without a test.
  if (const auto gone = std::erase_if(pool, [](const plat::Ref<SlotData>& s) { return !s; }))
    plat::Log::info("ShopItemGiver: " + std::to_string(gone) + " slots of the pool are gone; dropped");

  // 1., 2. How many.
  npc.HowMuchWeNeed =
      plat::random().range(1, (*SaveGameData::shopExpand ? kWantedMostExpanded : kWantedMost) + 1);
  const int wanted = npc.HowMuchWeNeed;
  // With a wish of 5 and 3 slots in the pool, the target becomes 3 and the customer is
  // unsatisfied, while wanted keeps the 5 for the log line.
  if (static_cast<int>(pool.size()) < npc.HowMuchWeNeed) {
    npc.HowMuchWeNeed = static_cast<int>(pool.size());
    npc.unsatisfied = true;
  }
  // 3. Shuffle: a random key per slot, stable sort by key.
  std::vector<std::pair<int, std::size_t>> order;
  order.reserve(pool.size());
  for (std::size_t i = 0; i < pool.size(); ++i) order.emplace_back(keys.range(0, INT_MAX), i);
  // Equal keys keep their pool order, so a scripted key sequence gives one predictable order.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<plat::Ref<SlotData>> shuffled;
  shuffled.reserve(pool.size());
  for (const auto& [key, i] : order) shuffled.push_back(pool[i]);

  // 4. Walk it.
  std::string reserved;
  for (const plat::Ref<SlotData>& ref : shuffled) {
    SlotData& slot = *ref;
    if (npc.HowMuchWeGot >= npc.HowMuchWeNeed) continue;
    if (slot.ClassList.empty()) continue;
    const ItemClass& record = slot.ClassList.front();
    if (!std::isfinite(slot.CurrentPrice) || slot.CurrentPrice < 0.0f) {
      plat::Log::info("ShopItemGiver: " + slot_text(slot) + " has no usable price; customers leave it");
      continue;
    }
    // Tested before someoneDesire, so a slot reserved by another customer can still become
    // pricySlot. A later overpriced slot replaces an earlier one.
    if (slot.CurrentPrice > record.TolerancePrice && !record.ItemID.empty()) {
      npc.pricySlot = ref;
      continue;
    }
    if (slot.someoneDesire) continue;
    if (record.ItemID.empty()) continue;
    slot.someoneDesire = true;
    npc.shopitemsToRemove.push_back(ref);
    npc.ourDesire.push_back(ref);
    npc.HowMuchWeGot += 1;
    reserved += (reserved.empty() ? "" : ", ") + slot_text(slot);
  }

  std::string line = npc.label() + " wants " + std::to_string(wanted) + ", the pool holds " +
                     std::to_string(pool.size()) + (npc.unsatisfied ? " (unsatisfied)" : "") + "; reserves " +
                     std::to_string(npc.HowMuchWeGot) + (reserved.empty() ? "" : ": " + reserved);
  if (SlotData* pricy = npc.pricySlot.get()) line += "; too expensive: " + slot_text(*pricy);
  plat::Log::info(line);

  if (npc.ourDesire.empty()) {
    // 5. Nothing: the customer leaves.
    npc.start(npc.Kill());
    currentNPC = {};
  } else {
    // 6. The reserved slots leave the pool; the customer now counts as shopping.
    for (const plat::Ref<SlotData>& r : npc.shopitemsToRemove)
      if (auto it = std::find(pool.begin(), pool.end(), r); it != pool.end()) pool.erase(it);
    // Only a customer that reserved something is counted, and NPC_Spawner compares this count with
    // kMostShopping before it sends another.
    if (shop) shop->CurrentPeopleInside += 1;
    npc.start(npc.GetItems());
  }
  // 7.
  chooseProgress = false;
}

}  // namespace game
