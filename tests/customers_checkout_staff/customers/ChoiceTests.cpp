// The goods choice: how many goods a customer wants, the shuffled walk over the pool and the first rule
// that decides each slot, with the shuffle's keys and the wanted count scripted; and the reason a
// customer that chose nothing gives when it leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/customers/ShopItemGiver.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/SlotData.h"
#include "tests/customers_checkout_staff/customers/CustomersFixture.h"

namespace customerstest {
namespace {

using game::NPC;
using game::SlotData;

// Rows of the tables below are aggregate initialised, so the order of these fields is part of the
// table format. The two flags come last with defaults, which lets a plain stocked slot be written
// as item, price and tolerance.
struct PoolSlot {
  // The taken slot in the table has price 1.29 against tolerance 0, so it would pass for
  // over-priced if the missing item were not noticed first; that row expects no remembered slot.
  const char* item;  // "" for a slot whose item a customer took
  float price;
  float tolerance;
  bool reserved = false;  // another customer's
  bool no_record = false;
};

// Ascending keys give the walk: keys {30, 10, 20} visit pool indexes 1, 2, 0. In each row `need`
// is the smaller of the drawn count and the pool size, and `unsatisfied` says that the pool was
// smaller than the count. It does not say that nothing was reserved: three over-priced slots
// against two wanted leave it false.
struct ChoiceCase {
  const char* name;
  std::vector<PoolSlot> pool;
  std::vector<int> keys;  // one per slot, in pool order
  int wanted;             // the drawn count
  int need;               // HowMuchWeNeed afterwards
  bool unsatisfied;
  std::vector<int> reserved;  // pool indexes, in reservation order
  int pricy;                  // pool index of pricySlot, -1 for none
};

class Choice : public CustomersWorld {
 protected:
  // Runs the choice for a fresh customer over `c.pool`; returns the customer.
  NPC* choose(const ChoiceCase& c, std::vector<SlotData*>& slots) {
    // `slots` and the shop's pool are filled in the same order, so an index in the expectations
    // means the same slot in both, even after reserved slots have left the pool.
    for (const PoolSlot& p : c.pool) {
      SlotData* s = loose_slot(p.item, p.price, p.tolerance);
      s->someoneDesire = p.reserved;
      // loose_slot() gives each slot one record, so it is removed afterwards. The slot stays
      // occupied and priced, which leaves the absent record as the reason to skip it.
      if (p.no_record) s->ClassList.clear();
      slots.push_back(s);
      shop->CurrentShopItems.emplace_back(s);
    }
    NPC* npc = customer();
    // Two generators are scripted apart: the shuffle draws from the one handed to choose(), the
    // wanted count from the global one. The count is forced just before the choice, because
    // another draw from the global generator in between would use it up.
    plat::Random keys(1);
    for (int k : c.keys) keys.force_next_int(k);
    plat::random().force_next_int(c.wanted);
    // Set as if a choice were under way, so that the checks after the call can see choose() clear
    // it.
    giver->chooseProgress = true;
    giver->currentNPC = npc;
    giver->choose(*npc, keys);
    return npc;
  }
};

TEST_F(Choice, TheFirstRuleThatHoldsDecidesEachSlotInShuffledOrder) {
  const ChoiceCase cases[] = {
      {"three slots against five wanted",
       {{"Cola", 1.29f, 2.59f}, {"Chips", 0.99f, 1.99f}, {"Milk", 1.49f, 2.99f}},
       {30, 10, 20},
       5,
       3,
       true,
       {1, 2, 0},
       -1},
      {"an empty pool", {}, {}, 4, 0, true, {}, -1},
      {"everything over-priced: the last in shuffled order is remembered",
       {{"Cola", 3.0f, 2.59f}, {"Chips", 2.5f, 1.99f}, {"Milk", 4.0f, 2.99f}},
       {20, 30, 10},
       2,
       2,
       false,
       {},
       1},
      {"a price equal to the tolerance is taken",
       {{"Cola", 2.59f, 2.59f}, {"Chips", 1.99f, 1.99f}},
       {1, 2},
       2,
       2,
       false,
       {0, 1},
       -1},
      {"an over-priced slot reserved by another customer is still remembered",
       {{"Cola", 3.0f, 2.59f, true}, {"Chips", 0.99f, 1.99f}},
       {1, 2},
       2,
       2,
       false,
       {1},
       0},
      {"once the count is reached nothing changes any more",
       {{"Cola", 1.29f, 2.59f}, {"Chips", 5.0f, 1.99f}, {"Milk", 1.49f, 2.99f}},
       {1, 2, 3},
       1,
       1,
       false,
       {0},
       -1},
      {"equal keys keep the pool's order",
       {{"Cola", 1.29f, 2.59f}, {"Chips", 0.99f, 1.99f}, {"Milk", 1.49f, 2.99f}},
       {7, 7, 7},
       3,
       3,
       false,
       {0, 1, 2},
       -1},
      {"reserved, taken and empty slots are skipped",
       {{"Cola", 1.29f, 2.59f, true},
        {"", 1.29f, 0.0f},
        {"Milk", 1.49f, 2.99f, false, true},
        {"Wine", 6.0f, 9.0f}},
       {1, 2, 3, 4},
       4,
       4,
       false,
       {3},
       -1},
      {"a price that is not a usable number is never taken, nor called too expensive",
       {{"Cola", std::numeric_limits<float>::quiet_NaN(), 2.59f},
        {"Chips", -1.0f, 1.99f},
        {"Milk", 1.49f, 2.99f}},
       {1, 2, 3},
       3,
       3,
       false,
       {2},
       -1},
  };
  // All rows run in one world, so the pool, the number of people inside and the log are reset
  // first; otherwise one row's leftovers would count in the next.
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    shop->CurrentShopItems.clear();
    shop->CurrentPeopleInside = 0;
    clear_log();
    std::vector<SlotData*> slots;
    NPC* npc = choose(c, slots);
    EXPECT_EQ(npc->HowMuchWeNeed, c.need);
    EXPECT_EQ(npc->unsatisfied, c.unsatisfied);
    std::vector<int> got;
    // Reserved refs are turned back into pool indexes by pointer, in the order of `ourDesire`, so
    // one comparison checks both which slots were taken and in what order.
    for (const auto& r : npc->ourDesire)
      for (std::size_t i = 0; i < slots.size(); ++i)
        if (r.get() == slots[i]) got.push_back(static_cast<int>(i));
    EXPECT_EQ(got, c.reserved);
    EXPECT_EQ(npc->HowMuchWeGot, static_cast<int>(c.reserved.size()));
    // Each over-priced slot met replaces the one before: keys {20, 30, 10} walk indexes 2, 0, 1,
    // and index 1 remains.
    EXPECT_EQ(npc->pricySlot.get(), c.pricy < 0 ? nullptr : slots[static_cast<std::size_t>(c.pricy)]);
    for (int i : c.reserved) EXPECT_TRUE(slots[static_cast<std::size_t>(i)]->someoneDesire);
    // Reserved slots leave the pool; the customer counts as shopping only when it reserved something.
    EXPECT_EQ(shop->CurrentShopItems.size(), c.pool.size() - c.reserved.size());
    EXPECT_EQ(shop->CurrentPeopleInside, c.reserved.empty() ? 0 : 1);
    EXPECT_EQ(giver->currentNPC.get(), c.reserved.empty() ? nullptr : npc);
    EXPECT_FALSE(giver->chooseProgress);
    EXPECT_EQ(npc->object().tag(), c.reserved.empty() ? "deathNPC" : "NPC") << "nothing reserved: it leaves";
  }
  // The two lines come from the NaN and the negative price of the last row. The log was cleared
  // before that row, so this count belongs to it and the row has to stay last.
  EXPECT_EQ(logged("has no usable price"), 2u);
}

TEST_F(Choice, WantsOneToSixGoodsAndOneToElevenOnceTheStoreIsExpanded) {
  for (bool expanded : {false, true}) {
    *game::SaveGameData::shopExpand = expanded;
    // Smallest, largest and size together prove a range without gaps: 1, 6 and six values can only
    // be 1 to 6. With 150 draws, missing one of eleven equally likely counts has a chance below
    // one in 100,000.
    std::set<int> seen;
    for (int i = 0; i < 150; ++i) {
      // Nothing is reserved here, so the slots of the previous round are still in the pool and
      // would pile up.
      shop->CurrentShopItems.clear();
      // Twelve slots are more than the largest count, 11. A smaller pool would cap the result:
      // with five slots a drawn 9 would read as 5.
      for (int k = 0; k < 12; ++k) {
        SlotData* s = loose_slot("Cola", 1.0f, 2.0f);
        s->someoneDesire = true;  // nothing is reserved, so the drawn count stays visible
        shop->CurrentShopItems.emplace_back(s);
      }
      NPC* npc = customer();
      giver->currentNPC = npc;
      giver->GivePlayerItem();
      seen.insert(npc->HowMuchWeNeed);
    }
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), expanded ? 11 : 6);
    EXPECT_EQ(seen.size(), expanded ? 11u : 6u);
  }
}

TEST_F(Choice, ACustomerThatChoseNothingSaysWhy) {
  // The expected toast is a std::string, because one of the texts ends in zero characters and a
  // comparison as a C string would stop before them.
  struct Case {
    const char* name;
    bool open;
    bool empty_pool;
    std::string toast;
  };
  const Case cases[] = {
      {"an empty pool wins over a closed store", false, true, std::string(NPC::kEmptyStore)},
      {"an empty pool", true, true, std::string(NPC::kEmptyStore)},
      {"a closed store", false, false, std::string(NPC::kClosedStore)},
      {"an open store where all is too expensive", true, false, NPC::kTooExpensive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The child list is copied so that destroying toasts cannot disturb the loop, and the frame
    // after it lets the destruction take effect. The comparison below expects exactly one toast
    // per case.
    for (plat::GameObject* t : std::vector<plat::GameObject*>(toastPanel->children())) plat::destroy(t);
    step();
    shop->CurrentShopItems.clear();
    if (!c.empty_pool) shop->CurrentShopItems.emplace_back(loose_slot("Cola", 9.0f, 2.59f));
    open_store(c.open);
    NPC* npc = customer();
    giver->currentNPC = npc;
    giver->GivePlayerItem();
    EXPECT_EQ(toast_texts(), std::vector<std::string>{c.toast});
  }
  // The too-expensive toast ends in five U+0000.
  ASSERT_GE(NPC::kTooExpensive.size(), 5u);
  EXPECT_EQ(NPC::kTooExpensive.substr(NPC::kTooExpensive.size() - 5), std::string(5, '\0'));
  // A non-zero character before them makes the run exactly five long.
  EXPECT_NE(NPC::kTooExpensive[NPC::kTooExpensive.size() - 6], '\0');
}

TEST_F(Choice, DestroyedSlotsInThePoolAreDroppedBeforeTheChoice) {
  SlotData* kept = loose_slot("Cola", 1.29f, 2.59f);
  SlotData* gone = loose_slot("Chips", 0.99f, 1.99f);
  // The dead entry stands first, so dropping it must not lose the live one behind it.
  shop->CurrentShopItems = {gone, kept};
  plat::destroy(&gone->object());
  step();
  NPC* npc = customer();
  plat::random().force_next_int(3);
  giver->currentNPC = npc;
  giver->GivePlayerItem();
  // Two entries minus the destroyed one leave a pool of one; against three wanted, the need falls
  // to 1 and the customer is unsatisfied.
  EXPECT_EQ(npc->HowMuchWeNeed, 1);
  EXPECT_TRUE(npc->unsatisfied);
  ASSERT_EQ(npc->ourDesire.size(), 1u);
  EXPECT_EQ(npc->ourDesire[0].get(), kept);
  EXPECT_EQ(logged("slots of the pool are gone"), 1u);
}

}  // namespace
}  // namespace customerstest
