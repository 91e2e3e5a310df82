// Paying for the basket and the delivery: the money test, the timeline on the fake clock with the
// balance after each line, the boxes and crates with their identities, and the lines that cannot be
// delivered.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/save/SaveStore.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/boxes/SlotListener.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/BasketOrderData.h"
#include "store_core/ordering/ItemSpecification.h"
#include "store_core/ordering/SpawnBox.h"
#include "store_core/ordering/UpdateTotalBalance.h"
#include "store_core/save/SaveGameData.h"
#include "tests/store_core/ordering/ComputerFixture.h"

namespace storetest {
namespace {

using Strings = std::vector<std::string>;

class Delivery : public ComputerTest {
 protected:
  void with_balance(float b) {
    game::SaveGameData::Balance = b;
    save().save("Balance", b);
  }
  // Copies of the stock-box template and of the crate templates now in the scene.
  std::vector<game::BoxDataHolder*> boxes() {
    return world().find_objects_of_type<game::BoxDataHolder>(true);
  }
  std::vector<game::BigBoxDataHolder*> crates() {
    return world().find_objects_of_type<game::BigBoxDataHolder>(true);
  }
  void add(const std::string& id, int amount) {
    game::ItemSpecification* c = card(id);
    c->amount = static_cast<float>(amount);
    c->CreateList();
  }
};

TEST_F(Delivery, ThreeLinesArriveAtPointFourSecondsApartAndAreChargedOneByOne) {
  open_store();
  with_balance(300.0f);
  add("Chips", 2);       // 2 boxes, 40
  add("Shelf Unit", 0);  // 1 crate, 99.99
  add("Chips", 0);       // 1 box, 20
  const std::size_t toastsBefore = toasts().size();
  const std::uint64_t f0 = frame();
  pc_.basket->StartOrder();
  EXPECT_TRUE(pc_.blocker->active_self());
  EXPECT_EQ(toasts().back(), "订购的商品!");

  struct Step {
    int frames;  // after the order button
    float balance;
    std::size_t boxes, crates;
  };
  const Step steps[] = {{39, 300.0f, 0, 0},           {40, 260.0f, 2, 0},
                        {79, 260.0f, 2, 0},           {80, 260.0f - 99.99f, 2, 1},
                        {119, 260.0f - 99.99f, 2, 1}, {120, 260.0f - 99.99f - 20.0f, 3, 1}};
  for (const Step& s : steps) {
    while (frame() < f0 + static_cast<std::uint64_t>(s.frames)) step();
    EXPECT_EQ(game::SaveGameData::Balance.get(), s.balance) << "frame " << s.frames;
    EXPECT_EQ(save().load<float>("Balance"), s.balance) << "frame " << s.frames;
    EXPECT_EQ(boxes().size(), s.boxes) << "frame " << s.frames;
    EXPECT_EQ(crates().size(), s.crates) << "frame " << s.frames;
    if (s.frames == 119) {
      EXPECT_EQ(plays(10), 0);
      EXPECT_EQ(lines().size(), 3u);
      EXPECT_TRUE(pc_.blocker->active_self());
    }
  }
  // In the frame of the third line: sound 10, the basket emptied, the blocker gone.
  EXPECT_EQ(plays(10), 1);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(pc_.count->text, "0");
  EXPECT_FALSE(pc_.blocker->active_self());

  const Strings all = toasts();
  const Strings newToasts(all.begin() + static_cast<long>(toastsBefore), all.end());
  EXPECT_EQ(newToasts, (Strings{"订购的商品!", "Chips x8 已经到达!", "Chips x8 已经到达!",
                                "Shelf Unit x1 已订购!", "Chips x8 已经到达!"}));

  // Each box and crate was born new with an identity of its own, at a delivery spot.
  std::set<std::string> ids;
  for (game::BoxDataHolder* b : boxes()) {
    EXPECT_TRUE(b->instiatedItem);
    EXPECT_EQ(b->secretItemId, "Chips");
    EXPECT_EQ(b->secretAmount, 8);
    EXPECT_EQ(b->UniqueID.size(), 36u);
    ids.insert(b->UniqueID);
    const std::string spot = b->object().parent()->name();
    EXPECT_EQ(spot.rfind("BoxSpot", 0), 0u) << spot;
    EXPECT_EQ(b->transform().position(), b->object().parent()->transform().position());
  }
  for (game::BigBoxDataHolder* c : crates()) {
    EXPECT_TRUE(c->instiatedItem);
    ids.insert(c->UniqueID);
    EXPECT_EQ(c->object().parent()->name().rfind("CrateSpot", 0), 0u);
  }
  EXPECT_EQ(ids.size(), 4u);
  EXPECT_EQ(pc_.basket->bigBox.get(), crateTemplates_[0]);

  // The boxes register themselves: all three are in the saved list.
  step(20);
  EXPECT_EQ(game::SaveGameData::prefabData->size(), 3u);
  EXPECT_EQ(save().load<Strings>("prefabData")->size(), 3u);
}

// A delivered box is saved whole in the frame its line is charged (one commit, so a kill cannot part the
// money from the goods), shows its items 0.1 s later as before, and neither the fill nor the restore of
// the next day writes it again.
TEST_F(Delivery, ADeliveredBoxIsSavedInTheFrameItsLineIsCharged) {
  auto* tmpl = boxTemplate_->get<game::BoxDataHolder>();
  for (const char* name : {"BoxSlot01", "BoxSlot02", "BoxSlot03"}) {
    plat::GameObject* slot = world().create_template(name, boxTemplate_);
    tmpl->Slots.emplace_back(slot);
    tmpl->slotListeners.emplace_back(slot->add<game::SlotListener>());
  }
  open_store();
  with_balance(100.0f);
  add("Chips", 2);  // 2 boxes, 40
  const std::uint64_t f0 = frame();
  pc_.basket->StartOrder();
  while (frame() < f0 + 39) step();
  EXPECT_FALSE(save().exists("prefabData"));

  step();  // the line's frame: charged, and both boxes with every key they will ever hold
  EXPECT_EQ(save().load<float>("Balance"), 60.0f);
  Strings ids;
  for (game::BoxDataHolder* b : boxes()) ids.push_back(b->UniqueID);
  ASSERT_EQ(ids.size(), 2u);
  std::map<std::string, std::string> contents;
  for (const std::string& k : save().keys("slotData.zqs"))
    contents[k] = save().load<std::string>(k, "slotData.zqs").value_or("?");
  std::map<std::string, std::string> expected;
  for (const std::string& id : ids)
    for (const char* slot : {"BoxSlot01", "BoxSlot02", "BoxSlot03"}) expected[id + slot] = "Chips";
  EXPECT_EQ(contents, expected);
  const Strings listed = save().load<Strings>("prefabData").value_or(Strings{});
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()),
            std::set<std::string>(ids.begin(), ids.end()));
  EXPECT_EQ(listed.size(), 2u);
  for (game::BoxDataHolder* b : boxes()) EXPECT_EQ(b->activeOccupiedSlot, 0) << "shown only when it fills";

  step(11);  // filled 0.1 s after they started: the same slots, nothing written again
  for (game::BoxDataHolder* b : boxes()) {
    EXPECT_EQ(b->activeOccupiedSlot, 3);
    for (const auto& l : b->slotListeners) EXPECT_TRUE(l->Occupied);
  }
  EXPECT_EQ(save().load<Strings>("prefabData"), listed);
  EXPECT_EQ(game::SaveGameData::prefabData.get(), listed);

  reload_store();  // the next day: the boxes come back from their keys and write nothing
  step(100);       // restored 0.2 s apart, each filled 0.1 s after it starts
  ASSERT_EQ(boxes().size(), 2u);
  for (game::BoxDataHolder* b : boxes()) {
    EXPECT_FALSE(b->instiatedItem);
    EXPECT_EQ(b->activeOccupiedSlot, 3);
  }
  EXPECT_EQ(save().load<Strings>("prefabData"), listed);
  std::map<std::string, std::string> after;
  for (const std::string& k : save().keys("slotData.zqs"))
    after[k] = save().load<std::string>(k, "slotData.zqs").value_or("?");
  EXPECT_EQ(after, expected);
}

TEST_F(Delivery, TheBasketIsTestedOnceAgainstTheBalance) {
  struct Case {
    float balance;
    bool goes;
  };
  const Case cases[] = {{100.0f, true}, {99.99f, false}, {-5.0f, false}};
  for (const Case& c : cases) {
    plat::Run::reset();
    save().remove("prefabData");  // no boxes of the case before
    audio().clear();
    open_store();
    with_balance(c.balance);
    add("Chips", 5);  // 5 boxes: 100.00
    ASSERT_EQ(pc_.basket->totalBalance, 100.0f);
    pc_.basket->StartOrder();
    step(60);
    EXPECT_FALSE(pc_.blocker->active_self()) << c.balance;
    if (c.goes) {
      EXPECT_EQ(game::SaveGameData::Balance.get(), 0.0f);
      EXPECT_EQ(boxes().size(), 5u);
      EXPECT_TRUE(lines().empty());
    } else {
      EXPECT_EQ(toasts().back(), "没有足够的资金!") << c.balance;
      EXPECT_EQ(game::SaveGameData::Balance.get(), c.balance);
      EXPECT_TRUE(boxes().empty());
      EXPECT_EQ(lines().size(), 1u) << "the basket is not changed";
      EXPECT_EQ(plays(10), 0);
    }
  }
}

// The basket is tested once: a charge from elsewhere during the delivery (a wage) does not stop it, and
// the balance goes below zero.
TEST_F(Delivery, AChargeDuringTheDeliveryCanTakeTheBalanceBelowZero) {
  open_store();
  with_balance(45.0f);
  add("Chips", 1);
  add("Chips", 1);
  pc_.basket->StartOrder();
  step(41);
  EXPECT_EQ(game::SaveGameData::Balance.get(), 25.0f);
  game::SaveGameData::DeductBalance(15.0f);
  step(40);
  EXPECT_EQ(game::SaveGameData::Balance.get(), -10.0f);
  EXPECT_EQ(save().load<float>("Balance"), -10.0f);
  EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(Delivery, AnEmptyBasketOrdersNothingAtOnce) {
  open_store();
  with_balance(10.0f);
  pc_.basket->StartOrder();
  EXPECT_EQ(toasts().back(), "订购的商品!");
  EXPECT_EQ(plays(10), 1);
  EXPECT_FALSE(pc_.blocker->active_self());
  EXPECT_EQ(game::SaveGameData::Balance.get(), 10.0f);
}

// A furniture line whose item the catalogue does not have is passed over and not charged; it never
// delivers the crate an earlier line looked up.
TEST_F(Delivery, AFurnitureLineWithoutACrateIsPassedOverUncharged) {
  open_store();
  with_balance(500.0f);
  add("Shelf Unit", 0);
  game::ItemSpecification* shelf = card("Shelf Unit");
  shelf->ItemID = "Gone Unit";  // an item the catalogue no longer has
  shelf->CreateList();
  pc_.basket->StartOrder();
  step(100);
  EXPECT_EQ(crates().size(), 1u);
  EXPECT_EQ(game::SaveGameData::Balance.get(), 500.0f - 99.99f);
  EXPECT_EQ(log_containing("'Gone Unit' has no crate in the catalogue"), 1u);
  EXPECT_TRUE(lines().empty());
}

TEST_F(Delivery, TheSpawnerPaysRewardsAndExperience) {
  open_store();
  with_balance(10.0f);
  pc_.spawner->AddReward(100.0f);
  EXPECT_EQ(game::SaveGameData::Balance.get(), 110.0f);
  EXPECT_EQ(toasts().back(), "REWARD RECEIVED! 250$");
  pc_.spawner->AddToBalance(700.0f);
  EXPECT_EQ(save().load<float>("Balance"), 810.0f);
  pc_.spawner->SampleText("hello");
  EXPECT_EQ(toasts().back(), "hello");
  pc_.spawner->AddXP(0.25f);
  EXPECT_EQ(save().load<float>("XPFill"), 0.25f);

  // The cheat panel's delivery: any amount, any identifier, not looked up.
  ASSERT_TRUE(pc_.spawner->SpawnCustomBox("Chips", 3));
  EXPECT_EQ(toasts().back(), "Chips x3 已经到达!");
  EXPECT_EQ(pc_.spawner->theObj->get<game::BoxDataHolder>()->secretAmount, 3);
}

TEST_F(Delivery, ASceneWithoutSpotsDeliversNothingAndChargesNothing) {
  open_store();
  with_balance(100.0f);
  pc_.spawner->slots.clear();
  add("Chips", 1);
  pc_.basket->StartOrder();
  step(60);
  EXPECT_EQ(game::SaveGameData::Balance.get(), 100.0f);
  EXPECT_TRUE(boxes().empty());
  expect_errors(1);
}

TEST_F(Delivery, AFurnitureLineWithoutACrateSpotIsNotCharged) {
  open_store();
  with_balance(500.0f);
  pc_.spawner->bigBoxSlots.clear();
  add("Shelf Unit", 0);
  pc_.basket->StartOrder();
  step(100);
  EXPECT_TRUE(crates().empty());
  EXPECT_EQ(game::SaveGameData::Balance.get(), 500.0f);
  expect_errors(1);
}

// Hidden while it runs (the routine stops with it): the lines delivered so far leave the basket, the
// rest stay, and the blocker goes.
TEST_F(Delivery, AnOrderCutShortKeepsTheUndeliveredLines) {
  open_store();
  with_balance(500.0f);
  add("Chips", 1);
  add("Shelf Unit", 0);
  pc_.basket->StartOrder();
  step(50);  // the first line is delivered
  pc_.basketPanel->set_active(false);
  EXPECT_FALSE(pc_.blocker->active_self());
  step(100);
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_TRUE(crates().empty());
  EXPECT_EQ(game::SaveGameData::Balance.get(), 480.0f);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0]->ItemID, "Shelf Unit");
}

}  // namespace
}  // namespace storetest
