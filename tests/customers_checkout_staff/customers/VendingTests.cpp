// The vending visit after paying: the first free machine, else a wait beside the last busy one; the use
// pays the machine's profit; a machine in use refuses to be destroyed or moved; a machine that goes away
// all the same sends the customer straight out; destroyed entries of the list are skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers_checkout_staff/customers/NPC.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/nav/NavDestination.h"
#include "platform/save/SaveStore.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/vending/VendingMachineData.h"
#include "tests/customers_checkout_staff/customers/CustomersFixture.h"

namespace customerstest {
namespace {

using game::NPC;
using game::VendingMachineData;
using plat::Vec3;

class Vending : public CustomersWorld {
 protected:
  VendingMachineData* first = nullptr;
  VendingMachineData* second = nullptr;
  void SetUp() override {
    first = vending_machine(Vec3(-3, 0, 0), 2.5f);
    second = vending_machine(Vec3(3, 0, 0), 4.0f);
    step();
    ASSERT_EQ(shop->CurrentVendingMachines.size(), 2u) << "machines list themselves when they start";
  }
  // A customer who has paid, standing at `pos`, sent to the machines.
  NPC* paid_customer(Vec3 pos = {0, 0, 5}) {
    NPC* npc = customer(pos);
    step();
    npc->stop_all_routines();
    npc->destinationSetter->target = nullptr;
    npc->Bag->set_active(true);
    npc->GoVending();
    return npc;
  }
  plat::GameObject* stand(VendingMachineData* m) { return m->VendingArrive.get(); }
};

TEST_F(Vending, TheFirstFreeMachineIsUsedAndPaysItsProfit) {
  *game::SaveGameData::Balance = 100.0f;
  first->currentlyOccupied = true;  // someone else's
  NPC* npc = paid_customer();
  step(12);
  EXPECT_EQ(npc->object().tag(), "deathNPC");
  EXPECT_EQ(npc->vendingMachineDataLocal.get(), second);
  EXPECT_EQ(npc->vendingMachineDataOccupied.get(), first) << "the busy one it passed";
  EXPECT_TRUE(second->currentlyOccupied);
  EXPECT_EQ(npc->destinationSetter->target.get(), stand(second));
  ASSERT_TRUE(run_until([&] { return !toast_texts().empty(); }, 15.0));
  EXPECT_EQ(toast_texts(), std::vector<std::string>{std::string(NPC::kVendingProfit) + "4.00"});
  EXPECT_EQ(*game::SaveGameData::Balance, 104.0f);
  EXPECT_EQ(save().load_or("Balance", 0.0f), 104.0f) << "saved at once";
  EXPECT_FALSE(npc->Bag->active_self()) << "the bag is put down while buying";
  EXPECT_EQ(npc->npcAnimator->current_state(), "LowPick");
  const double bought = now();
  ASSERT_TRUE(run_until([&] { return !second->currentlyOccupied; }, 10.0));
  EXPECT_NEAR(now() - bought, 7.0, 0.02);
  EXPECT_TRUE(npc->Bag->active_self());
  EXPECT_EQ(npc->npcAnimator->layer_weight(1), 1.0f);
  EXPECT_EQ(npc->destinationSetter->target.get(), exitPoint);
  EXPECT_FALSE(npc->vendingMachineDataLocal);
  EXPECT_TRUE(first->currentlyOccupied) << "the other customer's claim stays";
}

TEST_F(Vending, WithEveryMachineBusyItWaitsBesideTheLastBusyOneEvenIfAnotherFreesFirst) {
  first->currentlyOccupied = true;
  second->currentlyOccupied = true;
  NPC* npc = paid_customer();
  step(12);
  plat::GameObject* side = npc->destinationSetter->target.get();
  ASSERT_TRUE(side);
  EXPECT_EQ(side->parent(), &second->object()) << "a side spot of the second machine";
  EXPECT_EQ(npc->vendingMachineDataOccupied.get(), second);
  ASSERT_TRUE(run_until([&] { return npc->reached(side); }, 10.0));
  first->currentlyOccupied = false;  // the first frees up: it keeps waiting for the second
  run_for(2.0);
  EXPECT_EQ(npc->destinationSetter->target.get(), side);
  EXPECT_FALSE(first->currentlyOccupied);
  second->currentlyOccupied = false;
  step(2);
  EXPECT_TRUE(second->currentlyOccupied) << "claimed by the waiting customer";
  EXPECT_EQ(npc->vendingMachineDataLocal.get(), second);
  EXPECT_EQ(npc->destinationSetter->target.get(), stand(second));
  ASSERT_TRUE(run_until([&] { return !second->currentlyOccupied; }, 15.0));
  EXPECT_FALSE(npc->vendingMachineDataOccupied);
}

TEST_F(Vending, AMachineInUseIsNeitherDestroyedNorMoved) {
  NPC* npc = paid_customer();
  step(12);
  ASSERT_EQ(npc->vendingMachineDataLocal.get(), first);
  for (int i = 0; i < 2; ++i) {
    if (i == 0)
      first->DestroyShelf();
    else
      first->MoveShelf();
    step();
    EXPECT_EQ(toast_texts().back(), VendingMachineData::kInUse);
    EXPECT_TRUE(plat::Ref<VendingMachineData>(first));
  }
  EXPECT_EQ(logged("not built yet"), 0u);
  ASSERT_TRUE(run_until([&] { return !first->currentlyOccupied; }, 20.0));
  first->UniqueID = "vending-1";
  first->DestroyShelf();  // free again: the removal goes ahead
  EXPECT_EQ(toast_texts().back(), VendingMachineData::kDestroyed);
}

TEST_F(Vending, AMachineThatGoesAwayAllTheSameSendsTheCustomerStraightOut) {
  *game::SaveGameData::Balance = 10.0f;
  NPC* npc = paid_customer(Vec3(0, 0, 8));
  step(12);
  ASSERT_EQ(npc->vendingMachineDataLocal.get(), first);
  plat::destroy(&first->object());  // e.g. the scene goes; nothing else may remove a machine in use
  step(3);
  EXPECT_EQ(npc->destinationSetter->target.get(), exitPoint);
  EXPECT_FALSE(npc->vendingMachineDataLocal);
  EXPECT_EQ(*game::SaveGameData::Balance, 10.0f) << "nothing bought";
  EXPECT_EQ(logged("its vending machine is gone"), 1u);

  // Waiting beside a busy machine that goes away: straight out as well.
  second->currentlyOccupied = true;
  NPC* waiting = paid_customer(Vec3(0, 0, 8));
  step(12);
  ASSERT_EQ(waiting->vendingMachineDataOccupied.get(), second);
  plat::destroy(&second->object());
  EXPECT_TRUE(run_until([&] { return waiting->destinationSetter->target.get() == exitPoint; }, 1.0));
  EXPECT_EQ(logged("no vending machine to use"), 1u);
  EXPECT_EQ(logged("is gone; it is skipped"), 1u) << "the list's destroyed entry";
}

}  // namespace
}  // namespace customerstest
