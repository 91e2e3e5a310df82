// Picking: the reach gesture by the item's height (at the float and double bounds), the walk to each
// reserved slot, the item into a basket place by its tier, the booking (the slot keeps only its price),
// and the choice of checkout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/customers/PickGesture.h"
#include "customers_checkout_staff/customers/SellData.h"
#include "customers_checkout_staff/customers/ShopItemGiver.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/save/SaveStore.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"
#include "tests/customers_checkout_staff/customers/CustomersFixture.h"

namespace customerstest {
namespace {

using game::NPC;
using game::PickGesture;
using game::SlotData;
using plat::Vec3;

// The value is the middle point's height minus the item's. The bounds 1.0 and -0.5 are exact in
// binary, so float and double agree on them. 0.4, 0.6 and 0.01 are not: the float nearest to such
// a bound lies slightly beside the double, which decides the band it falls into. Changing the
// width of one comparison would flip these rows.
TEST(PickGestureBands, FirstMatchingBandAtTheFloatAndDoubleBounds) {
  // `in_band` is false for heights in a gap between bands; they still get a usable gesture, the
  // middle one.
  struct Case {
    float d;
    const char* state;
    bool in_band;
  };
  const Case cases[] = {
      {1.0f, "LowPick", true},                           // <= 1.0 in 32 bits
      {std::nextafter(1.0f, 2.0f), "MiddlePick", true},  // d > 1.0
      {1.0001f, "MiddlePick", true},
      {0.7f, "LowPick", true},
      {0.4f, "LowPick", true},                           // 0.4f widens to 0.4000000059604645 > 0.4
      {std::nextafter(0.4f, 0.0f), "MiddlePick", true},  // 0.39999998 <= 0.4
      {0.2f, "MiddlePick", true},
      {std::nextafter(0.0f, 1.0f), "MiddlePick", true},     // 0 < d
      {0.0f, "MiddlePick", false},                          // between the bands
      {-0.01f, "MiddlePick", false},                        // -0.01f widens to -0.0099999998 > -0.01
      {std::nextafter(-0.01f, -1.0f), "MiddlePick", true},  // <= -0.01 in 64 bits
      {-0.3f, "MiddlePick", true},
      {-0.5f, "MiddlePick", true},                          // >= -0.5 in 32 bits
      {std::nextafter(-0.5f, -1.0f), "MiddlePick", false},  // between the bands
      {std::nextafter(-0.6f, 0.0f), "MiddlePick", false},   // -0.59999996 >= -0.6
      {-0.6f, "HighPick", true},                            // -0.6f widens to -0.6000000238 < -0.6
      {-0.7f, "HighPick", true},
      {-3.0f, "HighPick", true},
  };
  for (const Case& c : cases) {
    // Printed in hexadecimal because neighbouring floats can look the same in short decimal form.
    SCOPED_TRACE(testing::Message() << "d = " << std::hexfloat << c.d);
    const PickGesture g = PickGesture::for_height(c.d);
    EXPECT_EQ(g.state, c.state);
    EXPECT_EQ(g.in_band, c.in_band);
  }
  const PickGesture low = PickGesture::for_height(0.7f), middle = PickGesture::for_height(0.0f),
                    high = PickGesture::for_height(-1.0f);
  // The waits add up to 2.6 for low, 1.8 for middle and 1.4 for high. The test with two customers
  // at one unit relies on low taking longer than middle.
  EXPECT_EQ(low.to_hand, 1.1f);
  EXPECT_EQ(low.to_basket, 1.5f);
  EXPECT_EQ(middle.to_hand, 0.2f) << "heights between the bands take the middle gesture's waits";
  EXPECT_EQ(middle.to_basket, 1.6f);
  EXPECT_EQ(high.to_hand, 1.0f);
  EXPECT_EQ(high.to_basket, 0.4f);
}

// The table holds all eight combinations. Without a side cashier the answer is the register; with
// one, the register is chosen only by a customer who is at it while it is not busy.
TEST(CheckoutChoice, RegisterOrSideCashier) {
  using C = NPC::Checkout;
  struct Case {
    bool side, at_register, busy;
    C expected;
  };
  const Case cases[] = {
      {false, false, false, C::Register},   {false, true, false, C::Register},
      {false, true, true, C::Register},     {false, false, true, C::Register},
      {true, true, false, C::Register},     {true, true, true, C::SideCashier},
      {true, false, false, C::SideCashier}, {true, false, true, C::SideCashier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.side << c.at_register << c.busy);
    EXPECT_EQ(NPC::choose_checkout(c.side, c.at_register, c.busy), c.expected);
  }
}

// Skips the choice and starts directly with the picking routine, so a test decides which slots are
// reserved, in what order, and where the customer stands.
class Picking : public CustomersWorld {
 protected:
  // A customer next to the unit that has already reserved `slots` (as the choice leaves it).
  NPC* shopper(const std::vector<SlotData*>& slots, Vec3 at = {0, 0, 4}) {
    NPC* npc = customer(at);
    // Repeats what the choice does to a reserved slot: it is flagged, listed with the customer and
    // taken out of the pool, so that no other customer can be given it.
    for (SlotData* s : slots) {
      s->someoneDesire = true;
      npc->ourDesire.emplace_back(s);
      npc->shopitemsToRemove.emplace_back(s);
      std::erase(shop->CurrentShopItems, plat::Ref<SlotData>(s));
    }
    npc->HowMuchWeGot = static_cast<int>(slots.size());
    shop->CurrentPeopleInside += 1;
    step();  // started: it walks to a look point, which the test stops at once
    // The stop has to come before the start, or it would end the new routine as well; without it
    // the walk to the look point would compete with the picking. The new routine runs up to its
    // first wait at once, so tests can read its effects on the unit without another frame.
    npc->stop_all_routines();
    npc->start(npc->GetItems());
    return npc;
  }
};

// Against 1.0 the heights 0.3, 0.8 and 1.7 give differences of 0.7, 0.2 and -0.7, one for each
// gesture.
TEST_F(Picking, EachReservedItemIsReachedForByHeightPutIntoTheBasketAndBooked) {
  // Items at 0.3 (low reach), 0.8 (middle) and 1.7 (high) against a middle point at 1.0.
  Unit u = make_unit("unit-1", Vec3(0, 0, 0), {0.3f, 0.8f, 1.7f, 0.8f});
  // The prices differ from the catalogue defaults (Cola costs 1.29 there), so a default that
  // slipped in for the slot's price would show. The fourth slot is stocked but not reserved, as a
  // control.
  stock(u.slots[0], "Cola", 1.50f);
  stock(u.slots[1], "Wine", 7.25f);
  stock(u.slots[2], "Milk", 2.00f);
  stock(u.slots[3], "Chips", 1.10f);
  step(30);  // the unit registers itself
  NPC* npc = shopper({u.slots[0], u.slots[1], u.slots[2]});
  EXPECT_TRUE(u.holder->SomeoneAtShelf);
  EXPECT_EQ(u.bar->ItemCurrentlyOccupy, 3) << "lowered as the customer heads for the first slot";
  // The flag marks the end of picking, when the customer has queued to pay.
  ASSERT_TRUE(run_until([&] { return npc->iAmWaiting; }, 30.0));

  const std::string U = "unit-1";
  constexpr std::string_view file = game::SaveKeys::kShelfSlotFile;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    SlotData* s = u.slots[static_cast<std::size_t>(i)];
    const std::string S = s->object().name();
    // The key is the unit's id followed by the slot object's name, here "unit-1Bar01_S01" for the
    // first slot.
    EXPECT_FALSE(save().exists(U + S, file)) << "the item key goes";
    EXPECT_TRUE(save().exists(U + S + "_currentPrice", file)) << "the price key stays";
    // Booking leaves one blank record in place instead of an empty list, and the price is the one
    // value carried over into it.
    ASSERT_EQ(s->ClassList.size(), 1u);
    EXPECT_EQ(s->ClassList[0].ItemID, "");
    EXPECT_EQ(s->ClassList[0].DefaultPrice, 0.0f);
    EXPECT_EQ(s->ClassList[0].TolerancePrice, 0.0f);
    EXPECT_EQ(s->ClassList[0].CurrentPrice, s->CurrentPrice);
    EXPECT_FALSE(s->Occupied);
    EXPECT_FALSE(s->someoneDesire);
    EXPECT_FALSE(s->myValue);
  }
  // The loop compares the record with the slot; this pins the actual number, so both being reset
  // to zero would not pass.
  EXPECT_EQ(u.slots[0]->CurrentPrice, 1.50f);
  EXPECT_TRUE(save().exists(U + "Bar01_S04", file)) << "the slot it did not reserve is untouched";
  // stock() left the name of the last item, Chips. The name is cleared only when no slot of the
  // bar holds anything, and the fourth still does.
  EXPECT_EQ(u.bar->currentItemHeld, "Chips") << "the bar still holds an item";
  EXPECT_EQ(u.bar->ItemCurrentlyOccupy, 1);
  EXPECT_FALSE(u.holder->SomeoneAtShelf);

  // The basket: booking order, a copy of each record, tiers 1 and 2 low, tier 3 high.
  ASSERT_EQ(npc->myBasketItems.size(), 3u);
  // Listed in reservation order, so one index serves the slot, its item and its price.
  const char* items[] = {"Cola", "Wine", "Milk"};
  const float prices[] = {1.50f, 7.25f, 2.00f};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(items[i]);
    plat::GameObject* item = npc->myBasketItems[static_cast<std::size_t>(i)].get();
    ASSERT_TRUE(item);
    // The slot's record is blank by now, so finding the full values here shows that the item
    // carries a copy of its own.
    const auto* sale = item->get<game::SellData>();
    ASSERT_TRUE(sale);
    ASSERT_EQ(sale->ClassList.size(), 1u);
    EXPECT_EQ(sale->ClassList[0].ItemID, items[i]);
    EXPECT_EQ(sale->ClassList[0].CurrentPrice, prices[i]);
    EXPECT_EQ(sale->ClassList[0].TolerancePrice, tolerance(items[i]));
    const std::string place = item->parent()->name();
    // "High" has four letters and "Low" three; the digits after them are left out because the
    // exact place does not matter.
    EXPECT_EQ(place.substr(0, i == 1 ? 4 : 3), i == 1 ? "High" : "Low") << place;
    EXPECT_NEAR(item->transform().local_scale().x, 0.7f, 1e-6f);
  }
  // The gestures, in order, in the log.
  const int low = log_index("picks Cola");
  const int middle = log_index("picks Wine", low);
  const int high = log_index("picks Milk", middle);
  ASSERT_GE(high, 0);
  EXPECT_NE(plat::Log::entries()[static_cast<std::size_t>(low)].text.find("(LowPick)"), std::string::npos);
  EXPECT_NE(plat::Log::entries()[static_cast<std::size_t>(middle)].text.find("(MiddlePick)"),
            std::string::npos);
  EXPECT_NE(plat::Log::entries()[static_cast<std::size_t>(high)].text.find("(HighPick)"), std::string::npos);
  // With no side cashier it queues at the register.
  EXPECT_EQ(npc->currentWait.get(), waits[0]);
}

// The tier lives on from one item to the next within a customer's round: 0 at the start gives a
// low place, Wine sets 3, and the second unknown item inherits that and goes high.
TEST_F(Picking, AnItemMissingFromTheCatalogueKeepsThePreviousTierAndTheLastOfABarEmptiesIt) {
  Unit u = make_unit("unit-1", Vec3(0, 0, 0), {0.8f, 0.8f, 0.8f});
  stock(u.slots[0], "Old", 1.0f);   // not in the catalogue: tier 0 for a first item
  stock(u.slots[1], "Wine", 7.0f);  // tier 3
  stock(u.slots[2], "Old", 1.0f);   // keeps tier 3
  step(30);
  NPC* npc = shopper({u.slots[0], u.slots[1], u.slots[2]});
  ASSERT_TRUE(run_until([&] { return npc->iAmWaiting; }, 30.0));
  ASSERT_EQ(npc->myBasketItems.size(), 3u);
  // Three letters are compared for each place, hence "Hig".
  const char* places[] = {"Low", "Hig", "Hig"};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(npc->myBasketItems[static_cast<std::size_t>(i)]->parent()->name().substr(0, 3), places[i]) << i;
  EXPECT_EQ(u.bar->currentItemHeld, "") << "no slot of the bar holds an item any more";
}

TEST_F(Picking, AReservedItemErasedBeforeTheCustomerReachesItIsSkipped) {
  Unit u = make_unit("unit-1", Vec3(0, 0, 0), {0.8f, 0.8f});
  stock(u.slots[0], "Cola", 1.5f);
  stock(u.slots[1], "Chips", 1.2f);
  step(30);
  // From z = 8 to the arrive point at 0.9 is about 7 units, over four seconds at speed 1.6, so
  // after ten frames the customer is still on its way when the bar is erased.
  NPC* npc = shopper({u.slots[0], u.slots[1]}, Vec3(0, 0, 8));
  step(10);
  u.bar->RemoveShelfContent();  // the player erases the bar while the customer walks there
  ASSERT_TRUE(run_until([&] { return npc->iAmWaiting; }, 30.0));
  EXPECT_TRUE(npc->myBasketItems.empty());
  // Two items were stocked, and both the erase and the customer's approach lower the count;
  // counting an item twice would take it below zero.
  EXPECT_EQ(u.bar->ItemCurrentlyOccupy, 0) << "the erase and the customer do not both count an item";
  EXPECT_FALSE(u.slots[0]->someoneDesire);
  EXPECT_FALSE(u.holder->SomeoneAtShelf);
  // One line for each reserved slot: the customer gives up on them one at a time and still goes on
  // to the register.
  EXPECT_EQ(logged("was taken off the shelf"), 2u);
}

TEST_F(Picking, OneCustomerLeavingAUnitClearsItsSingleFlagForAnotherStillThere) {
  // SomeoneAtShelf is one flag per unit, as restockers read it: the first customer done clears it.
  Unit u = make_unit("unit-1", Vec3(0, 0, 0), {0.8f, 0.3f});  // a middle reach, a low (slower) reach
  stock(u.slots[0], "Cola", 1.5f);
  stock(u.slots[1], "Chips", 1.2f);
  step(30);
  // Both customers start where they will pick, so the length of the gesture decides who finishes
  // first: 1.8 for the middle reach against 2.6 for the low one.
  const Vec3 arrive = u.holder->arriveWaypoint->transform().position();
  NPC* quick = shopper({u.slots[0]}, arrive);
  NPC* slow = shopper({u.slots[1]}, arrive);
  ASSERT_TRUE(run_until([&] { return quick->iAmWaiting; }, 10.0));
  EXPECT_FALSE(u.holder->SomeoneAtShelf);
  EXPECT_FALSE(slow->iAmWaiting) << "the other customer is still at the unit";
  ASSERT_TRUE(run_until([&] { return slow->iAmWaiting; }, 10.0));
  EXPECT_EQ(slow->myBasketItems.size(), 1u);
}

TEST_F(Picking, AnItemInTheHandWhoseUnitIsRemovedGoesWithIt) {
  Unit u = make_unit("unit-1", Vec3(0, 0, 0), {0.3f});
  stock(u.slots[0], "Cola", 1.5f);
  step(30);
  // Taken before the customer starts, because the slot lets go of its model during the picking.
  // The ref reads as null once the object is destroyed, which the end of the test depends on.
  const plat::Ref<plat::GameObject> item = u.slots[0]->myValue;
  NPC* npc = shopper({u.slots[0]}, u.holder->arriveWaypoint->transform().position());
  // The low reach brings the item to the hand after 1.1, well within the limit of 3. The check for
  // a live item comes first, so the parent is not read from a destroyed one.
  ASSERT_TRUE(run_until([&] { return item && item->parent() == npc->NPC_Hand.get(); }, 3.0));
  // By now the item hangs on the hand and not on the unit, so destroying the unit does not take it
  // along as a child. It must still disappear, and the customer must reach the queue with an empty
  // basket.
  plat::destroy(&u.holder->object());
  ASSERT_TRUE(run_until([&] { return npc->iAmWaiting; }, 30.0));
  EXPECT_FALSE(item);
  EXPECT_TRUE(npc->myBasketItems.empty());
}

}  // namespace
}  // namespace customerstest
