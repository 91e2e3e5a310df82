// Moving and destroying placed shelf units on the shipped scene: the destroy's timeline, keys and
// refund, its refusals, and the move's refusal while the store is open.
#include "platform/save/SaveStore.h"
#include "store_core/build/FixtureLifecycle.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/ShelfData.h"
#include "tests/store_core/build/StoreScene.h"

namespace storetest {
namespace {

constexpr std::string_view kShelf = game::SaveKeys::kShelfSlotFile;

class Removal : public StoreScene {
 protected:
  game::ShelfDataHolder* unit(Prefab kind, const std::string& id) {
    GameObject* o = place(kind, id, Vec3(6, 0, 12));
    run_for(0.3);
    return o->get<game::ShelfDataHolder>();
  }
  float balance() const { return *game::SaveGameData::Balance; }
};

// A fridge with two bars: both erased 0.2 s apart, then the keys swept and the refund paid in one step,
// the shrink, and the refund's toast after it.
TEST_F(Removal, AFridgeWithTwoBarsGoesInOrderAndPaysItsRefund) {
  game::ShelfDataHolder* u = unit(kFridge, "F1");
  u->shelfBars.pop_back();  // two bars
  save().save("F1Bar01_globalPrice", 2.5f, kShelf);
  save().save("F1Bar01npcHeld", std::string("Milk"), kShelf);
  game::SaveGameData::Balance = 10.0f;
  const plat::Ref<GameObject> obj(&u->object());

  u->DestroyShelfy();
  EXPECT_TRUE(u->destroyProgress);
  EXPECT_TRUE(hub->shelfDestroy);
  EXPECT_FALSE(hub->HUD->active_self());  // the first bar's erase took the controls and the HUD
  run_for(0.39);
  EXPECT_TRUE(save().exists("F1myType"));
  run_for(0.02);
  for (const char* k : {"F1myType", "F1pos", "F1rot"}) EXPECT_FALSE(save().exists(k)) << k;
  EXPECT_TRUE(save().load<Strings>("shelfData")->empty());
  EXPECT_FLOAT_EQ(balance(), 159.99f);
  EXPECT_FLOAT_EQ(*save().load<float>("Balance"), 159.99f);
  EXPECT_EQ(toast_texts(), Strings{"SHELF DESTROYED"});
  run_for(0.55);
  EXPECT_TRUE(hub->shelfDestroy);
  run_for(0.06);
  EXPECT_EQ(toast_texts(), (Strings{"SHELF DESTROYED", "CHARGEBACK $149.99"}));
  EXPECT_FALSE(hub->shelfDestroy);
  EXPECT_TRUE(hub->HUD->active_self());
  step();
  EXPECT_FALSE(obj.alive());
  // The bar keys in the slot file are not swept.
  EXPECT_EQ(save().load<float>("F1Bar01_globalPrice", kShelf), 2.5f);
  EXPECT_EQ(save().load<std::string>("F1Bar01npcHeld", kShelf), "Milk");
}

TEST_F(Removal, DestroyPressedTwiceRemovesOnceAndARackPaysNothing) {
  game::ShelfDataHolder* u = unit(kShelving, "R1");
  game::SaveGameData::Balance = 10.0f;
  u->DestroyShelfy();
  u->DestroyShelfy();
  run_for(2.0);
  EXPECT_FLOAT_EQ(balance(), 10.0f);
  EXPECT_EQ(toast_texts(), Strings{"SHELF DESTROYED"});
  EXPECT_FALSE(save().exists("R1myType"));

  game::ShelfDataHolder* s = unit(kShelfSingle, "S1");
  s->DestroyShelfy();
  s->DestroyShelfy();
  run_for(2.0);
  EXPECT_FLOAT_EQ(balance(), 109.99f);
  EXPECT_EQ(toast_texts().back(), "CHARGEBACK $99.99");
}

TEST_F(Removal, RefusedWhileARestockerWorksForTheUnit) {
  game::ShelfDataHolder* u = unit(kFreezer, "Z1");
  u->currentlyNoDestroy = true;
  u->DestroyShelfy();
  EXPECT_EQ(toast_texts(), Strings{"RESTOCKER USING THIS!"});
  EXPECT_FALSE(u->destroyProgress);
  EXPECT_FALSE(hub->shelfDestroy);
}

// A unit without an identity is removed from the store, but its sweep is refused: "contains an empty
// text" would take every key of the save.
TEST_F(Removal, AUnitWithoutIdentityTakesNoKeysWithIt) {
  unit(kShelfSingle, "S1");
  game::ShelfDataHolder* blank = unit(kShelfSingle, "");
  game::SaveGameData::AddBalance(5.0f);
  expect_errors(1);  // the refused sweep
  blank->DestroyShelfy();
  run_for(2.0);
  EXPECT_EQ(save().load<Strings>("shelfData"), Strings{"S1"});
  EXPECT_TRUE(save().exists("S1myType"));
  EXPECT_TRUE(save().exists("Balance"));
}

TEST_F(Removal, MoveWhileTheStoreIsOpenIsRefusedWithItsToast) {
  game::ShelfDataHolder* u = unit(kShelfSingle, "S1");
  shop->Open = true;
  u->MoveShelf();
  const std::string expected("关店搬货架!\0\0\0\0\0\0\0\0\0", sizeof("关店搬货架!") - 1 + 9);
  EXPECT_EQ(toast_texts(), Strings{expected});
  EXPECT_FALSE(hub->buildingPlaceMode || hub->rearrangeItem);
  EXPECT_EQ(hub->instanceMove.get(), nullptr);
  EXPECT_EQ(u->transform().position(), Vec3(6, 0, 12));

  shop->Open = false;
  hub->buildingPlaceMode = true;  // a placement runs: ignored without a word
  u->MoveShelf();
  EXPECT_EQ(toast_texts().size(), 1u);
  EXPECT_EQ(hub->instanceMove.get(), nullptr);
  hub->buildingPlaceMode = false;
}

// After a confirmed move and a restart, the unit stands where it was moved to.
TEST_F(Removal, AMovedUnitComesBackAtItsNewPose) {
  game::ShelfDataHolder* u = unit(kShelving, "R1");
  u->MoveShelf();
  run_for(0.15);
  hub->raycastGhost->transform().set_position(Vec3(2.25f, 0, 16.25f));
  aim_down_at(2.1f, 16.1f);
  run_for(0.1);
  press(hub->PlaceItemButton);
  restart();
  run_for(1.0);
  auto units = all<game::ShelfDataHolder>();
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0]->UniqueID, "R1");
  EXPECT_TRUE(near(units[0]->transform().position(), Vec3(2.25f, 0, 16.25f), 1e-3f));
}

}  // namespace
}  // namespace storetest
