// Furniture crates on the shipped scene: what a new and a restored crate write, the unpack into build
// mode, and the crate leaving the save only in the frame its furniture is placed and saved.
#include "platform/physics/RigidBody.h"
#include "platform/save/SaveStore.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/build/GridOnGround.h"
#include "store_core/build/RaycastGhost.h"
#include "tests/store_core/build/StoreScene.h"

namespace storetest {
namespace {

constexpr int kFridgeCrate = 1;
constexpr int kVendingCrate = 4;

using Crates = StoreScene;

TEST_F(Crates, ANewCrateListsItselfOnceAndARestoredOneWritesNothing) {
  crate(kFridgeCrate, "C1", Vec3(-8, 0.5f, 12));
  EXPECT_EQ(save().load<Strings>("bigBoxData"), Strings{"C1"});  // at once, in its delivery's frame
  EXPECT_EQ(save().load<std::string>("C1myType"), "Fridge");
  run_for(1.0);
  EXPECT_EQ(*game::SaveGameData::bigBoxData, Strings{"C1"});

  crate(kFridgeCrate, "C2", Vec3(-8, 0.5f, 10), false);
  run_for(1.0);
  EXPECT_EQ(save().load<Strings>("bigBoxData"), Strings{"C1"});
  EXPECT_FALSE(save().exists("C2myType"));
}

TEST_F(Crates, UnpackingWaitsForThePlacementAndLeavesTheSaveInItsFrame) {
  GameObject* c = crate(kVendingCrate, "C1", Vec3(-8, 0.5f, 12));
  crate(kFridgeCrate, "C2", Vec3(-8, 0.5f, 10));
  run_for(1.0);
  auto* box = c->get<game::BigBoxDataHolder>();
  const plat::Ref<GameObject> crate_ref(c);
  box->Unpack();
  EXPECT_TRUE(hub->buildingPlaceMode);
  EXPECT_TRUE(hub->ghostHUD->active_self());
  EXPECT_EQ(hub->raycastGhost->name(), "VendingMachine04");
  EXPECT_EQ(c->transform().position(), Vec3(0, 0, 0));
  EXPECT_TRUE(box->myRigidbody->is_kinematic());

  // A second crate cannot be unpacked meanwhile.
  for (auto* b : all<game::BigBoxDataHolder>())
    if (b != box) {
      const Vec3 at = b->transform().position();
      b->Unpack();
      EXPECT_EQ(b->transform().position(), at);
    }

  run_for(2.0);
  EXPECT_EQ(*game::SaveGameData::bigBoxData, (Strings{"C1", "C2"}));  // still listed while it is placed
  aim_down_at(4.1f, 16.1f);
  GameObject& ghost = hub->globalGhost->object();
  ghost.transform().set_position(
      world().find_object_of_type<game::GridOnGround>()->CalculateGridPosition(game::Raycasting::hit->point));
  run_for(0.1);
  press(hub->PlaceItemButton);
  const std::string made = spawner->theObj->get<game::VendingMachineData>()->UniqueID;
  step();  // the crate's wait sees build mode end in this same frame
  EXPECT_EQ(save().load<Strings>("bigBoxData"), Strings{"C2"});
  EXPECT_EQ(save().load<Strings>("shelfData"), Strings{made});
  EXPECT_TRUE(save().exists("C1myType"));  // the kind key stays
  step();
  EXPECT_FALSE(crate_ref.alive());
}

// The crate is listed until the very frame its furniture is in the save: a kill on either side of that
// frame finds exactly one of them.
TEST_F(Crates, TheCrateAndItsFurnitureAreNeverBothOrNeitherInTheSave) {
  crate(kFridgeCrate, "C1", Vec3(-8, 0.5f, 12))->get<game::BigBoxDataHolder>();
  run_for(1.0);
  all<game::BigBoxDataHolder>().front()->Unpack();
  run_for(0.3);
  aim_down_at(4.1f, 16.1f);
  run_for(0.2);
  bool placed = false;
  for (int frame = 0; frame < 40; ++frame) {
    if (frame == 20) {
      press(hub->PlaceItemButton);
      placed = true;
    }
    step();
    const bool crate_listed = !save().load<Strings>("bigBoxData").value_or(Strings{}).empty();
    const bool unit_listed = !save().load<Strings>("shelfData").value_or(Strings{}).empty();
    EXPECT_NE(crate_listed, unit_listed) << "frame " << frame;
    EXPECT_EQ(unit_listed, placed) << "frame " << frame;
  }
}

}  // namespace
}  // namespace storetest
