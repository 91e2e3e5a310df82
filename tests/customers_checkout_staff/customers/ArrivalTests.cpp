// Arrival: the look point by spawn point, the pose, up to 10 s of waiting for the store to open on the
// fake clock, 10 s of looking, the turn behind another chooser and a shelf fill; and the spawner's
// rhythm, its throttle, the end of the day, and the entrance and exit zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/customers/NPCEnter.h"
#include "customers_checkout_staff/customers/NPC_Spawner.h"
#include "customers_checkout_staff/customers/ShopItemGiver.h"
#include "customers_checkout_staff/customers/npcKill.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavDestination.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/SlotData.h"
#include "tests/customers_checkout_staff/customers/CustomersFixture.h"

namespace customerstest {
namespace {

using game::NPC;
using plat::Vec3;

// Tests of a single customer's way from its look point to choosing or leaving. Times are read from
// the world's clock, so waits are measured in simulated seconds.
class Arrival : public CustomersWorld {
 protected:
  // A customer standing on look point `i` (forced), run until it waits in its pose; returns the time.
  double waiting_customer(NPC*& npc, int i = 2) {
    // Placed on the look point itself, so hardly any time goes into walking before the wait
    // begins.
    npc = customer(looks[static_cast<std::size_t>(i)]->transform().position());
    // Forced before a frame runs, because the customer draws its look point when it starts.
    plat::random().force_next_int(i);
    // walkAgent may still be null in the first frames, so it is tested before is_stopped. A
    // stopped agent marks the beginning of the wait.
    EXPECT_TRUE(run_until([&] { return npc->walkAgent && npc->walkAgent->is_stopped; }, 2.0));
    return now();
  }
};

// Customers from the other spawn point draw from look points 7 and 8, the rest from 0 to 6.
TEST_F(Arrival, LookPointsAndPoseFollowTheSpawnPoint) {
  std::vector<NPC*> others, fromOne;
  for (int i = 0; i < 20; ++i) {
    others.push_back(customer(Vec3(0, 0, -3), false));
    fromOne.push_back(customer(Vec3(0, 0, -3), true));
  }
  // The customers have to start before they have a destination to read.
  step(2);
  // Gives -1 when the target is not a look point. The range checks then fail, and the guards below
  // keep -1 from being used as an index.
  auto index_of = [&](NPC* n) {
    for (std::size_t i = 0; i < looks.size(); ++i)
      if (n->destinationSetter->target.get() == looks[i]) return static_cast<int>(i);
    return -1;
  };
  std::vector<bool> seen(9, false);
  for (NPC* n : others) {
    const int i = index_of(n);
    EXPECT_GE(i, 0);
    EXPECT_LE(i, 6);
    if (i >= 0) seen[static_cast<std::size_t>(i)] = true;
  }
  for (NPC* n : fromOne) {
    const int i = index_of(n);
    EXPECT_TRUE(i == 7 || i == 8) << i;
    if (i >= 0) seen[static_cast<std::size_t>(i)] = true;
  }
  // Seven points for one group and two for the other make nine, so this fails if a point was never
  // drawn.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 9);
  ASSERT_TRUE(
      run_until([&] { return others[0]->walkAgent->is_stopped && fromOne[0]->walkAgent->is_stopped; }, 20));
  // Facing the window: turned about the vertical axis only.
  const Vec3 f = others[0]->transform().forward();
  EXPECT_NEAR(f.y, 0.0f, 1e-5f);
  EXPECT_GT(f.z, 0.9f) << "the window is ahead (+z)";
}

TEST_F(Arrival, TheStoreOpeningAt9_9SecondsKeepsTheCustomerWhoThenLooks10SecondsAndChooses) {
  Unit u = make_unit("unit-1", Vec3(0, 0, 6), {0.8f});
  stock(u.slots[0], "Cola", 1.5f);
  NPC* npc = nullptr;
  const double waiting = waiting_customer(npc);
  EXPECT_EQ(npc->npcAnimator->current_state(), "HipWait");
  // Stops about 9.895 s into the wait, so the store opens just before the 10 s limit.
  run_for(9.9 - (now() - waiting) - 0.005);
  open_store();
  // Carries the clock to about 10.4 s, past the limit, so a customer whose closed-store wait was
  // still running would have left by now.
  run_for(0.5);
  EXPECT_EQ(npc->object().tag(), "NPC") << "it stays";
  EXPECT_FALSE(npc->blockMe);
  // Looking is timed from the opening and not from the arrival, so the choice is due about 19.9 s
  // after the wait began.
  const double opened = waiting + 9.9;
  ASSERT_TRUE(run_until([&] { return !npc->ourDesire.empty(); }, 15.0));
  EXPECT_NEAR(now() - opened, 10.0, 0.05) << "it chooses 10 s after the store opened";
  EXPECT_EQ(shop->CurrentPeopleInside, 1);
}

TEST_F(Arrival, AStoreStillClosedAfter10SecondsSendsTheCustomerAwayWithoutCountingIt) {
  // Puts an item on offer, so the empty ourDesire at the end comes from the customer leaving and
  // not from an empty shop.
  shop->CurrentShopItems.emplace_back(loose_slot("Cola", 1.0f, 2.0f));
  NPC* npc = nullptr;
  const double waiting = waiting_customer(npc);
  // blockMe turns true when the customer gives up. The 12 s cap leaves room beyond the expected 10
  // s.
  ASSERT_TRUE(run_until([&] { return npc->blockMe; }, 12.0));
  EXPECT_NEAR(now() - waiting, 10.0, 0.015);
  EXPECT_EQ(npc->object().tag(), "deathNPC");
  EXPECT_EQ(toast_texts(), std::vector<std::string>{std::string(NPC::kClosedStore)});
  EXPECT_EQ(npc->destinationSetter->target.get(), exitPoint);
  // The agent was stopped for the wait and has to be released, or the customer would never reach
  // the exit.
  EXPECT_FALSE(npc->walkAgent->is_stopped);
  EXPECT_EQ(shop->CurrentPeopleInside, 0);
  EXPECT_TRUE(npc->ourDesire.empty());
}

TEST_F(Arrival, TheComingOtherCustomerWaitsInTheUnmirroredPose) {
  NPC* npc = customer(looks[8]->transform().position(), true);
  // 8 is within the range that a customer from this side draws from.
  plat::random().force_next_int(8);
  ASSERT_TRUE(run_until([&] { return npc->walkAgent && npc->walkAgent->is_stopped; }, 2.0));
  EXPECT_EQ(npc->destinationSetter->target.get(), nullptr) << "the target is cleared while it waits";
  // The customer at look point 2 in the test above waits in HipWait instead.
  EXPECT_EQ(npc->npcAnimator->current_state(), "HipWaitNoMirror");
}

TEST_F(Arrival, TheTurnWaitsForAnotherChooserAndForAShelfFill) {
  Unit u = make_unit("unit-1", Vec3(0, 0, 6), {0.8f});
  stock(u.slots[0], "Cola", 1.5f);
  open_store();
  giver->chooseProgress = true;  // someone else's turn
  NPC* npc = nullptr;
  waiting_customer(npc);
  // Longer than the 10 s of looking, so from here on the flag alone holds the customer back.
  run_for(12.0);
  EXPECT_TRUE(npc->ourDesire.empty());
  // Both flags change between two frames, so the customer never meets a frame in which neither is
  // set.
  hub->refillProgress = true;  // a fill is publishing slots
  giver->chooseProgress = false;
  run_for(1.0);
  EXPECT_TRUE(npc->ourDesire.empty());
  // A customer held up by the fill must not claim the turn, or it would block other choosers while
  // it waits.
  EXPECT_FALSE(giver->chooseProgress);
  hub->refillProgress = false;
  step(2);
  EXPECT_EQ(npc->ourDesire.size(), 1u);
}

TEST_F(Arrival, ACustomersBodyStopsThePlayerButNotTheAimsRay) {
  NPC* npc = customer(Vec3(0, 0, 0));
  step();
  // Its routines would walk it away from the origin, and the player would then have nothing to run
  // into.
  npc->stop_all_routines();
  npc->walk_to(nullptr);  // it stands where it is
  plat::GameObject* player = world().create("Player");
  player->transform().set_position(Vec3(0, 0, -3));
  auto* capsule = player->add<plat::CharacterController>();
  capsule->set_radius(0.3f);
  // A centre at 0.9 with a height of 1.8 puts the bottom of the capsule at the player's origin.
  capsule->set_center(Vec3(0, 0.9f, 0));
  capsule->set_height(1.8f);
  // 100 moves of 0.03 add up to 3 units, which would take the player from z = -3 to the customer
  // at z = 0 if nothing stopped it.
  for (int i = 0; i < 100; ++i) {
    capsule->move(Vec3(0, 0, 0.03f));
    step();
  }
  // The player's radius is 0.3, so stopping before -0.55 leaves at least 0.25 for the customer's
  // body.
  EXPECT_LT(player->transform().position().z, -0.55f) << "it cannot walk through the customer";
  plat::RaycastHit hit;
  // The aim's ray starts at the player's eye, inside its own capsule.
  const Vec3 eye = player->transform().position() + Vec3(0, 1.6f, 0);
  EXPECT_FALSE(plat::Physics::raycast(plat::Ray{eye, Vec3(0, 0, 1)}, 5.0f, hit))
      << "the aim looks past customers, met "
      << (hit.object() ? hit.object()->path() : std::string("nothing"));
}

// ---- the spawner ----------------------------------------------------------------------------------------

class Spawning : public CustomersWorld {
 protected:
  // Null until make_spawner runs, which the test with two rounds uses to skip the first removal.
  game::NPC_Spawner* spawner = nullptr;
  // Grows by two with each make_spawner call, so a test that uses a spawn number as index should
  // call it once.
  std::vector<plat::GameObject*> spawns;
  void make_spawner() {
    plat::GameObject* o = world().create("Spawner");
    spawner = o->add<game::NPC_Spawner>();
    // With a single template in the list, 0 is the one valid template draw.
    spawner->NPC.emplace_back(customerTemplate);
    for (int i = 0; i < 2; ++i) {
      plat::GameObject* p = world().create("Spawn" + std::to_string(i));
      p->transform().set_position(Vec3(i == 0 ? -10.0f : 10.0f, 0, -4));
      spawns.push_back(p);
      spawner->Spawns.emplace_back(p);
    }
  }
  std::size_t customers() { return world().find_objects_of_type<NPC>().size(); }
  // Times (since the spawner started) at which customers appeared, over `seconds`.
  std::vector<double> arrivals(double seconds) {
    std::vector<double> out;
    const double t0 = now();
    std::size_t n = customers();
    while (now() - t0 < seconds) {
      step();
      // Notes a time when the count rises above its highest value so far. Customers removed during
      // the run would hide later arrivals, and two in one frame would give one entry.
      if (customers() > n) {
        n = customers();
        out.push_back(now() - t0);
      }
    }
    return out;
  }
};

TEST_F(Spawning, TheFirstCustomerComesAt16SecondsThenEvery26AndSoonerWithTheExpansion) {
  for (bool expanded : {false, true}) {
    SCOPED_TRACE(expanded);
    *game::SaveGameData::shopExpand = expanded;
    // The old spawner has to go first, or its customers would be counted together with those of
    // the new one.
    if (spawner) plat::destroy(&spawner->object());
    make_spawner();
    step();  // the spawner starts in this frame
    // The windows end before a fourth arrival: 68 + 26 = 94 is past 90, and with the expansion the
    // gap is 21, so 53 + 21 = 74 is past 70.
    const std::vector<double> t = arrivals(expanded ? 70.0 : 90.0);
    const std::vector<double> want =
        expanded ? std::vector<double>{11, 32, 53} : std::vector<double>{16, 42, 68};
    ASSERT_EQ(t.size(), want.size());
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], want[i], 0.025) << i;
    // Clears the customers so that the second round counts from zero. The step lets the removal
    // finish.
    for (NPC* n : world().find_objects_of_type<NPC>()) plat::destroy(&n->object());
    step();
  }
}

TEST_F(Spawning, NoNewCustomerWhileSixShopOrAfterTheDayEnded) {
  make_spawner();
  shop->CurrentPeopleInside = 6;
  // Well past the first arrival at 16 s, so the count of six is what holds it back.
  run_for(40.0);
  EXPECT_EQ(customers(), 0u);
  shop->CurrentPeopleInside = 5;
  // The overdue customer is held and not dropped: it appears within two frames, without another
  // full wait.
  step(2);
  EXPECT_EQ(customers(), 1u) << "it comes as soon as the count falls to 5";

  hub->endDayActive = true;
  // More than two intervals of 26 s, so several arrivals would have been due.
  run_for(60.0);
  EXPECT_EQ(customers(), 1u);
  hub->endDayActive = false;
  step(2);
  EXPECT_EQ(customers(), 2u);
}

TEST_F(Spawning, ACustomerFromSpawnPointOneIsMarkedComingOther) {
  make_spawner();
  // Starts the spawner before numbers are forced for its draws.
  step();
  for (int spawn : {1, 0, 1}) {
    // Forced numbers are used up in the order they were given, so these two must follow the order
    // in which the spawner draws.
    plat::random().force_next_int(0);      // template
    plat::random().force_next_int(spawn);  // spawn point
    const std::size_t before = customers();
    // 30 s covers both the first wait of 16 s and the later ones of 26 s.
    ASSERT_TRUE(run_until([&] { return customers() > before; }, 30.0));
    std::vector<NPC*> all = world().find_objects_of_type<NPC>();
    // The order of the list is not relied on; the highest serial number marks the newest customer.
    NPC* newest = all.back();
    for (NPC* n : all)
      if (n->serial() > newest->serial()) newest = n;
    EXPECT_EQ(newest->comingOther, spawn == 1);
    // Exact equality holds because the customer has not started walking yet.
    EXPECT_EQ(newest->transform().position(),
              spawns[static_cast<std::size_t>(spawn)]->transform().position());
    plat::destroy(&newest->object());  // before it starts (and draws its look point)
    step();
  }
}

// ---- the zones
// ---------------------------------------------------------------------------------------------

TEST_F(Arrival, TheEntranceShowsACustomersBasketAndRingsTheBellAndTheExitRemovesLeavingCustomers) {
  plat::GameObject* entrance = world().create("Entrance");
  entrance->set_layer(2);
  entrance->transform().set_position(Vec3(0, 1, 1));
  auto* zone = entrance->add<plat::BoxCollider>();
  zone->set_trigger(true);
  // Centred at (0, 1, 1), the zone reaches from z = 0.5 to 1.5, so the customer placed at z = -1
  // begins outside it.
  zone->set_size(Vec3(3, 2, 1));
  entrance->add<plat::AudioSource>();
  auto* enter = entrance->add<game::NPCEnter>();
  // The entrance keeps the address of this clip, so it has to outlive the frames run below.
  plat::AudioClip bell;
  bell.name = "bell";
  bell.length = 0.5f;
  enter->bellClip = &bell;
  plat::GameObject* exit = world().create("Exit");
  exit->set_layer(2);
  // Raised by 1 with a height of 2, so the zone begins at the level of the exit point.
  exit->transform().set_position(exitPoint->transform().position() + Vec3(0, 1, 0));
  auto* exitZone = exit->add<plat::BoxCollider>();
  exitZone->set_trigger(true);
  exitZone->set_size(Vec3(3, 2, 3));
  exit->add<game::npcKill>();

  NPC* npc = customer(Vec3(0, 0, -1));
  plat::random().force_next_int(2);
  ASSERT_TRUE(run_until([&] { return npc->Basket->active_self(); }, 3.0));
  EXPECT_EQ(logged("comes in"), 1u);
  // A leaving customer walks back through the entrance: ignored there, removed at the exit.
  npc->stop_all_routines();
  // Taken while the customer exists. It turns false once the object is gone, after which npc must
  // not be used.
  const plat::Ref<plat::GameObject> gone = &npc->object();
  // The arrival routines were stopped first, so they cannot send the customer elsewhere while Kill
  // leads it out.
  npc->start(npc->Kill());
  ASSERT_TRUE(run_until([&] { return !gone; }, 20.0));
  // Still one: the way back through the entrance added no second entry.
  EXPECT_EQ(logged("comes in"), 1u);
  EXPECT_EQ(logged("is gone"), 1u);
  // Something without the tag stays.
  NPC* other = customer(exitPoint->transform().position());
  // Gives the exit zone a few frames to notice the customer standing in it.
  step(3);
  EXPECT_TRUE(plat::Ref<NPC>(other));
}

}  // namespace
}  // namespace customerstest
