// The register queue with instant customers: who is called to the counter and when, the pack-out, the
// register zone and the Leave button, and the register view's look.
#include <gtest/gtest.h>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/props/InteractObject.h"
#include "customers_checkout_staff/register/CashierQueue.h"
#include "customers_checkout_staff/register/CashierTrigger.h"
#include "customers_checkout_staff/register/InputBank.h"
#include "customers_checkout_staff/register/Occupy.h"
#include "customers_checkout_staff/register/RotateMoveCamera.h"
#include "customers_checkout_staff/register/SaleSettlement.h"
#include "customers_checkout_staff/register/TapToBlowUp.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/RigidBody.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "tests/customers_checkout_staff/register/RegisterFixture.h"

namespace registertest {
namespace {

using game::NPC;

class Queue : public RegisterWorld {
 protected:
  // Settles the served customer's sale as a card payment would.
  void settle() {
    game::InputBank::cardPaymentActive = true;
    game::SaleSettlement::settle(game::SaleSettlement::Payment::Card, *terminal);
  }
  bool on_counter(const NPC* npc) const { return npc->reached(plat::Ref<plat::GameObject>(unpackZone)); }
};

TEST_F(Queue, ThreeArrivalsAreServedInArrivalOrder) {
  NPC* a = customer({{"Cola", 2.5f, 1.29f}});
  run_for(0.1);
  NPC* b = customer({{"Milk", 1.5f, 1.49f}});
  run_for(0.1);
  NPC* c = customer({{"Chips", 1.0f, 0.99f}});
  run_for(0.5);
  ASSERT_EQ(queue->NPC_QUEUE.size(), 3u);
  EXPECT_EQ(queue->NPC_QUEUE[0].get(), a);
  EXPECT_EQ(queue->NPC_QUEUE[1].get(), b);
  EXPECT_EQ(queue->NPC_QUEUE[2].get(), c);
  EXPECT_EQ(a->currentWait.get(), waits[0]);
  EXPECT_EQ(c->currentWait.get(), waits[2]);
  EXPECT_FALSE(queue->customerInProgress);  // nobody is called while the player is away

  player_enters();
  EXPECT_TRUE(shop->currentlyCashierMode);
  EXPECT_EQ(queue->currentNPC.get(), a);
  EXPECT_TRUE(run_until([&] { return on_counter(a); }));
  EXPECT_FALSE(waits[0]->get<game::Occupy>()->Occupied);  // the spot is freed on the way

  run_for(1.0);
  settle();
  EXPECT_EQ(queue->currentNPC.get(), b);  // the next one is called in the settling step
  EXPECT_TRUE(queue->customerInProgress);
  run_for(1.0);
  settle();
  EXPECT_EQ(queue->currentNPC.get(), c);
  run_for(1.0);
  settle();
  EXPECT_FALSE(queue->currentNPC);
  EXPECT_FALSE(queue->customerInProgress);
  EXPECT_TRUE(queue->NPC_QUEUE.empty());
}

TEST_F(Queue, AnyColliderEnteringTheZoneCallsTheFirstQueuedCustomer) {
  NPC* a = customer({{"Cola", 2.5f, 1.29f}});
  run_for(0.5);
  something_enters();
  EXPECT_FALSE(shop->currentlyCashierMode);
  EXPECT_EQ(queue->currentNPC.get(), a);
  EXPECT_EQ(game::CashierTrigger::LeaveGlobal->get(), leave);
  EXPECT_TRUE(run_until([&] { return on_counter(a); }));
}

TEST_F(Queue, ACustomerArrivingWhileThePlayerServesIsCalledAtOnce) {
  player_enters();
  EXPECT_FALSE(queue->customerInProgress);  // an empty queue leaves the register free
  NPC* a = customer({{"Cola", 2.5f, 1.29f}});
  run_for(0.05);
  EXPECT_EQ(queue->currentNPC.get(), a);
  // A second one waits at its spot while the register serves, and joins only once it is free.
  NPC* b = customer({{"Milk", 1.5f, 1.49f}});
  run_for(0.5);
  EXPECT_FALSE(b->iAmWaiting);
  EXPECT_EQ(queue->NPC_QUEUE.size(), 1u);
  settle();
  step();
  EXPECT_EQ(queue->currentNPC.get(), b);
}

TEST_F(Queue, CheckQueueGivesTheRegisterBackWhenNobodyWaits) {
  NPC* a = customer({{"Cola", 2.5f, 1.29f}});
  run_for(0.5);
  a->iAmWaiting = false;
  queue->CheckQueue();
  EXPECT_FALSE(queue->customerInProgress);
  EXPECT_FALSE(queue->currentNPC);
}

TEST_F(Queue, PackOutLaysTheItemsOnTheCounterATenthOfASecondApart) {
  player_enters();
  NPC* a = customer({{"Cola", 2.5f, 1.29f}, {"Milk", 1.5f, 1.49f}, {"Chips", 1.0f, 0.99f}});
  ASSERT_TRUE(run_until([&] { return counter[0]->child_count() == 1; }));
  const double first = now();
  ASSERT_TRUE(run_until([&] { return counter[2]->child_count() == 1; }));
  EXPECT_NEAR(now() - first, 0.2, 0.011);
  EXPECT_EQ(hub->BasketCount, 3);
  EXPECT_EQ(hub->ScannedCount, 0);
  EXPECT_FALSE(a->Basket->active_self());
  for (plat::GameObject* slot : counter) {
    plat::GameObject* item = slot->child(0);
    EXPECT_TRUE(slot->get<game::Occupy>()->Occupied);
    EXPECT_EQ(item->layer(), 15);
    EXPECT_EQ(item->get<game::TapToBlowUp>()->forWhatUse, "Scan");
    EXPECT_TRUE(item->get<game::InteractObject>()->NoDetect);
    EXPECT_TRUE(item->get<game::InteractObject>()->CheckoutItem);
    EXPECT_TRUE(item->get<plat::RigidBody>()->is_kinematic());
  }
  EXPECT_EQ(a->occupiedTransforms.size(), 3u);
}

TEST_F(Queue, MoreItemsThanSlotsLowerTheBasketCount) {
  player_enters();
  NPC* a = customer({{"A", 1, 1}, {"B", 1, 1}, {"C", 1, 1}, {"D", 1, 1}});
  run_for(1.5);
  EXPECT_EQ(hub->BasketCount, 3);
  EXPECT_EQ(a->Basket->child_count(), 1u);  // the fourth stays in the basket
}

TEST_F(Queue, ACustomerFindingEverySpotClaimedWaitsForOne) {
  for (plat::GameObject* w : waits) w->get<game::Occupy>()->Occupied = true;
  NPC* a = customer({{"Cola", 2.5f, 1.29f}});
  run_for(0.5);
  EXPECT_FALSE(a->currentWait);
  waits[1]->get<game::Occupy>()->Occupied = false;
  run_for(0.1);
  EXPECT_EQ(a->currentWait.get(), waits[1]);
  EXPECT_TRUE(a->iAmWaiting);
}

TEST_F(Queue, LeaveKeepsTheSaleAndPutsThePlayerOnTheFirstFreeSpot) {
  player_enters();
  EXPECT_FALSE(playerRig->active_self());
  EXPECT_TRUE(cashierView->active_self());
  EXPECT_TRUE(leave->active_self());
  NPC* a = customer({{"Cola", 2.5f, 1.29f}});
  NPC* b = customer({{"Milk", 1.5f, 1.49f}});
  run_for(0.5);
  ASSERT_EQ(b->currentWait.get(), waits[1]);
  zone->LeaveCash();
  EXPECT_FALSE(shop->currentlyCashierMode);
  EXPECT_TRUE(playerRig->active_self());
  EXPECT_FALSE(cashierView->active_self());
  EXPECT_EQ(playerRig->transform().position(), waits[0]->transform().position());
  EXPECT_EQ(queue->currentNPC.get(), a);  // the register stays taken
  EXPECT_TRUE(queue->customerInProgress);

  // Every spot claimed: the fallback point, and the rig is shown all the same.
  player_enters();
  for (plat::GameObject* w : waits) w->get<game::Occupy>()->Occupied = true;
  zone->LeaveCash();
  EXPECT_TRUE(playerRig->active_self());
  EXPECT_EQ(playerRig->transform().position(), leavePoint->transform().position());
}

TEST_F(Queue, BusyHandsEnterTheZoneWithoutCashierModeButStillCallTheQueue) {
  NPC* a = customer({{"Cola", 2.5f, 1.29f}});
  run_for(0.5);
  hub->holdingBox = true;
  player_enters();
  EXPECT_FALSE(shop->currentlyCashierMode);
  EXPECT_TRUE(playerRig->active_self());
  EXPECT_EQ(queue->currentNPC.get(), a);
}

TEST_F(Queue, TheRegisterLookClampsPitchAndTurnsOnlyOnChangedAxes) {
  player_enters();
  step();
  // A steadily held axis turns the view in its first frame only.
  host_->input()->hold_axis("Mouse Y", 2.0f);
  run_for(0.5);
  EXPECT_NEAR(look->rotationY, 2.0f, 1e-4);
  // Changing values turn it every frame, up to the limit.
  for (int i = 0; i < 100; ++i) {
    host_->input()->hold_axis("Mouse Y", i % 2 ? 10.0f : 9.0f);
    step();
  }
  EXPECT_FLOAT_EQ(look->rotationY, 45.0f);
  EXPECT_NEAR(look->Camera->transform().local_euler().x, 315.0f, 1e-3);  // -45 read back
  for (int i = 0; i < 100; ++i) {
    host_->input()->hold_axis("Mouse Y", i % 2 ? -10.0f : -9.0f);
    step();
  }
  EXPECT_FLOAT_EQ(look->rotationY, -45.0f);
  EXPECT_NEAR(look->Camera->transform().local_euler().x, 45.0f, 1e-3);
}

}  // namespace
}  // namespace registertest
