// The shipped scene data customers rely on, which the loader cannot know: customer templates built for
// the zones (a solid body with the tag), the walk (agent and destination setter) and the basket (11
// places, the middle point at 1.0), the animator's states, the spawner's points, the zones, and the
// vending machine's stand and waiting spots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/customers/NPCEnter.h"
#include "customers_checkout_staff/customers/NPC_Spawner.h"
#include "customers_checkout_staff/customers/npcChooser.h"
#include "customers_checkout_staff/customers/npcKill.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Run.h"
#include "platform/core/World.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavDestination.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/SceneLoader.h"
#include "store_core/vending/VendingMachineData.h"

namespace customerstest {
namespace {

namespace fs = std::filesystem;

// Builds the real scene with the real loader instead of the fixture's small store. Run state and
// assets are shared by the process, so the test resets them at both ends and leaves nothing for
// the next one.
TEST(CustomerData, TheShippedSceneBuildsCustomersForTheZonesTheWalkAndTheBasket) {
  plat::Run::reset();
  plat::Engine engine;
  plat::SceneLoader loader(fs::path(GAME_SOURCE_DIR) / "assets");
  plat::World& w = engine.world();
  plat::SceneErrors errors;
  w.begin_scene_build();
  ASSERT_TRUE(loader.build_scene(w, "MainShopScene", errors)) << errors.joined();
  w.end_scene_build();

  auto* spawner = w.find_object_of_type<game::NPC_Spawner>(true);
  ASSERT_TRUE(spawner);
  // Spawn points are told apart by index, so with fewer than two there would be no point 1.
  ASSERT_GE(spawner->Spawns.size(), 2u) << "spawn point 1 marks comingOther";
  ASSERT_EQ(spawner->NPC.size(), 3u);
  for (const auto& t : spawner->NPC) {
    ASSERT_TRUE(t);
    SCOPED_TRACE(t->name());
    EXPECT_EQ(t->tag(), "NPC");
    EXPECT_EQ(t->layer(), 2) << "rays pass through customers";
    auto* body = t->get<plat::CapsuleCollider>();
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->is_trigger()) << "triggers never report triggers: the zones must see customers";
    auto* npc = t->get<game::NPC>();
    ASSERT_TRUE(npc);
    EXPECT_FALSE(npc->comingOther);
    ASSERT_TRUE(npc->MiddlePoint);
    // Reaches are chosen from this height minus the item's: an item at 0.3 gives 0.7 and a low
    // reach. Moving the point would shift the gesture for each shelf height.
    EXPECT_FLOAT_EQ(npc->MiddlePoint->transform().local_position().y, 1.0f);
    // Eleven is also the highest count a customer can draw once the store is expanded, so each
    // item of the fullest basket has a place. Both groups must have places because the item's tier
    // selects the group.
    EXPECT_EQ(npc->basketSlotsLowTier.size() + npc->basketSlotsHighTier.size(), 11u) << "the largest basket";
    EXPECT_FALSE(npc->basketSlotsLowTier.empty());
    EXPECT_FALSE(npc->basketSlotsHighTier.empty());
    EXPECT_TRUE(npc->NPC_Hand && npc->Basket && npc->Bag && npc->BankCard && npc->CashHandy);
    EXPECT_FALSE(npc->Basket->active_self()) << "shown by the entrance";
    EXPECT_TRUE(npc->OptimizedLight);
    auto* looks = t->get<game::npcChooser>();
    ASSERT_TRUE(looks);
    EXPECT_EQ(looks->npcList.size(), 3u);
    auto* animator = t->get<plat::Animator>();
    ASSERT_TRUE(animator);
    // States are looked up by name, and the three pick names are the ones PickGesture hands out,
    // so a renamed state would leave a gesture without its animation.
    for (const char* s : {"Movement", "HipWait", "HipWaitNoMirror", "HipWaitAlternative", "LowPick",
                          "MiddlePick", "HighPick", "HoldCard"})
      EXPECT_TRUE(animator->has_state(s)) << s;
    EXPECT_GE(animator->layers.size(), 2u) << "layer 1 carries the bag";
    auto* agent = t->get<plat::NavAgent>();
    ASSERT_TRUE(agent);
    // An agent that stops farther away than the reach would stand still without ever counting as
    // arrived.
    EXPECT_LT(agent->stopping_distance, game::NPC::kReach) << "it must come within reach of its targets";
    EXPECT_TRUE(t->get<plat::NavDestination>());
    EXPECT_TRUE(t->get<plat::AudioSource>());
  }
  auto* enter = w.find_object_of_type<game::NPCEnter>(true);
  ASSERT_TRUE(enter);
  EXPECT_TRUE(enter->bellClip);
  EXPECT_TRUE(enter->get<plat::AudioSource>());
  // The zone itself has to be a trigger while the customers' capsules are solid; the pair is what
  // makes an entry get reported.
  auto* enterZone = enter->get<plat::BoxCollider>();
  ASSERT_TRUE(enterZone);
  EXPECT_TRUE(enterZone->is_trigger());
  auto* exit = w.find_object_of_type<game::npcKill>(true);
  ASSERT_TRUE(exit);
  auto* exitZone = exit->get<plat::BoxCollider>();
  ASSERT_TRUE(exitZone);
  EXPECT_TRUE(exitZone->is_trigger());

  // The machine is looked up among the loaded templates and not in the scene, so it is checked
  // without being placed.
  plat::GameObject* machine = plat::Assets::current().find_template("fixture/VendingMachine04");
  ASSERT_TRUE(machine);
  auto* vending = machine->get<game::VendingMachineData>();
  ASSERT_TRUE(vending);
  EXPECT_TRUE(vending->VendingArrive);
  // Three places for customers who wait while another one stands at the machine.
  EXPECT_EQ(vending->sideArrive.size(), 3u);
  EXPECT_GT(vending->ProfitRate, 0.0f);

  // The scene goes before the assets it was built from, so no scene object outlives its template.
  w.unload_scene();
  plat::Assets::current().clear();
  plat::Run::reset();
}

}  // namespace
}  // namespace customerstest
