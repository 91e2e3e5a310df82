// Build mode on the shipped scene data: the grid, the ghost's look and its place button, turns, and the
// place action for every kind, new and moved.
#include <cmath>

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/save/SaveStore.h"
#include "store_core/build/BuildMode.h"
#include "store_core/build/GridOnGround.h"
#include "store_core/build/PlacedFixture.h"
#include "store_core/build/RaycastGhost.h"
#include "store_core/build/RotateGhost.h"
#include "store_core/save/ObjectKinds.h"
#include "tests/store_core/build/StoreScene.h"

namespace storetest {
namespace {

using game::BuildMode;
using game::GridOnGround;

// ---- the grid --------------------------------------------------------------------------------------------

TEST(GridSnap, CellCentresOnBothSidesOfTheOrigin) {
  struct Case {
    Vec3 point, origin;
    float cell;
    Vec3 snapped;
  };
  const Case cases[] = {
      {{-10, 1.2f, 0}, {-10, 0, 0}, 0.5f, {-9.75f, 1.2f, 0.25f}},      // the origin itself: cell 0
      {{-9.5f, 0, 0.5f}, {-10, 0, 0}, 0.5f, {-9.25f, 0, 0.75f}},       // on a boundary: the positive side
      {{-10.1f, 0, -0.01f}, {-10, 0, 0}, 0.5f, {-10.25f, 0, -0.25f}},  // just below the origin: cell -1
      {{-11, 3, -1}, {-10, 0, 0}, 0.5f, {-10.75f, 3, -0.75f}},         // cell -2 (a boundary again)
      {{0.74f, 0, 3.3f}, {-10, 0, 0}, 0.5f, {0.75f, 0, 3.25f}},
      {{0.5f, 7, -0.5f}, {0, 0, 0}, 1.0f, {0.5f, 7, -0.5f}},  // the height is kept
      {{40, 0, 40}, {0, 0, 0}, 1.0f, {40.5f, 0, 40.5f}},      // nothing is clamped
  };
  for (const Case& c : cases) {
    const Vec3 s = GridOnGround::snap(c.point, c.origin, c.cell);
    EXPECT_FLOAT_EQ(s.x, c.snapped.x) << c.point.x << "," << c.point.z;
    EXPECT_FLOAT_EQ(s.y, c.snapped.y);
    EXPECT_FLOAT_EQ(s.z, c.snapped.z) << c.point.x << "," << c.point.z;
  }
}

class Build : public StoreScene {
 protected:
  plat::Ref<GameObject> ghost_of(Prefab kind) {
    GameObject* t = save_->PrefabObjects.at(kind).get();
    if (auto* u = t->get<game::ShelfDataHolder>()) return u->myType;
    return t->get<game::VendingMachineData>()->myType;
  }
  // Build mode for a new object of `kind`; its ghost has started and its trigger is on.
  game::RaycastGhost* enter(Prefab kind) {
    spawner->SpawnGhost(ghost_of(kind));
    run_for(0.15);
    return hub->globalGhost.get();
  }
  bool place_shown() const { return hub->ghostPlace->active_self(); }
  // The material every renderer of the ghost shows (nullptr when they differ).
  const plat::Material* look(const game::RaycastGhost& g) const {
    const plat::Material* m = nullptr;
    for (const auto& r : g.myRenderers) {
      if (m && r->material.get() != m) return nullptr;
      m = r->material.get();
    }
    return m;
  }
  game::RotateGhost* turner() { return world().find_object_of_type<game::RotateGhost>(true); }
  // Aims at (x, z) and waits there with the ghost already on its cell (a new eased move starts every
  // frame from where the ghost stands, so on its own it only creeps up to the cell).
  void hover(game::RaycastGhost& g, float x, float z) {
    aim_down_at(x, z);
    const GridOnGround* grid = world().find_object_of_type<GridOnGround>();
    g.object().transform().set_position(grid->CalculateGridPosition(game::Raycasting::hit->point));
    run_for(0.05);
  }
};

TEST_F(Build, TheGridCoversTheShippedFloor) {
  const GridOnGround* grid = world().find_object_of_type<GridOnGround>();
  ASSERT_NE(grid, nullptr);
  EXPECT_FLOAT_EQ(grid->groundMin.x, -10);
  EXPECT_FLOAT_EQ(grid->groundMin.z, 0);
  EXPECT_EQ(grid->gridWidth, 60);
  EXPECT_EQ(grid->gridHeight, 44);
}

// May be placed exactly over the floor, overlapping nothing and not turning; over a no-build strip or
// anything else it may not; aiming at nothing changes nothing.
TEST_F(Build, PlacingIsOfferedOnlyOverFreeFloorWhileNotTurning) {
  game::RaycastGhost* g = enter(kFridge);
  ASSERT_NE(g, nullptr);
  const plat::Material* no = g->materials.at(0).get();
  const plat::Material* yes = g->materials.at(1).get();
  GameObject& ghost = g->object();

  // It heads for the centre of the cell aimed at, a new move every frame.
  const Vec3 from = ghost.transform().position();
  aim_down_at(6.1f, 12.2f);
  step(5);
  const Vec3 cell(6.25f, 0, 12.25f);
  EXPECT_LT(glm::length(ghost.transform().position() - cell), glm::length(from - cell));
  EXPECT_FALSE(place_shown());  // where it started, it overlaps the front wall
  EXPECT_EQ(look(*g), no);

  hover(*g, 6.1f, 12.2f);
  EXPECT_TRUE(place_shown());
  EXPECT_EQ(look(*g), yes);
  EXPECT_TRUE(near(ghost.transform().position(), cell));
  aim_at_nothing();
  run_for(0.3);
  EXPECT_TRUE(place_shown());
  EXPECT_EQ(look(*g), yes);
  EXPECT_TRUE(near(ghost.transform().position(), cell));

  hub->rotateHappen = true;  // a turn runs: no button, the look stays
  aim_down_at(6.1f, 12.2f);
  step();
  EXPECT_FALSE(place_shown());
  EXPECT_EQ(look(*g), yes);
  hub->rotateHappen = false;

  hover(*g, -8, 11);  // the storage strip: it follows, but may not be placed there
  EXPECT_FALSE(place_shown());
  EXPECT_EQ(look(*g), no);

  hover(*g, 6.1f, 12.2f);
  aim_down_at(10, 5);  // the top of a wall: it does not follow
  run_for(0.3);
  EXPECT_FALSE(place_shown());
  EXPECT_EQ(look(*g), no);
  EXPECT_TRUE(near(ghost.transform().position(), cell));

  // Over the floor, but overlapping a unit standing there.
  place(kShelfSingle, "S1", Vec3(6.25f, 0, 12.25f));
  hover(*g, 4.6f, 12.2f);
  run_for(0.1);
  EXPECT_TRUE(g->colliding);
  EXPECT_FALSE(place_shown());
  EXPECT_EQ(look(*g), no);
}

TEST_F(Build, TurnsGoByNinetyDegreesOneAtATimeAndFourComeBackToTheStart) {
  game::RaycastGhost* g = enter(kShelfSingle);
  const plat::Quat start = g->object().transform().rotation();
  turner()->Rotate90();
  turner()->Rotate90();  // ignored: a turn runs
  run_for(0.25);
  EXPECT_TRUE(hub->rotateHappen);
  run_for(0.3);
  EXPECT_FALSE(hub->rotateHappen);
  EXPECT_NEAR(std::abs(glm::dot(g->object().transform().rotation(), start * plat::euler(Vec3(0, 90, 0)))),
              1.0f, 1e-4f);
  for (int i = 0; i < 3; ++i) {
    turner()->Rotate90();
    run_for(0.55);
  }
  EXPECT_NEAR(std::abs(glm::dot(g->object().transform().rotation(), start)), 1.0f, 1e-4f);
  turner()->RotateMinus90();
  run_for(0.55);
  EXPECT_NEAR(std::abs(glm::dot(g->object().transform().rotation(), start * plat::euler(Vec3(0, -90, 0)))),
              1.0f, 1e-4f);

  // Placed in the middle of a turn: the unit takes the angle in between, and the turn's end still
  // clears the flag.
  hover(*g, 6.1f, 12.2f);
  turner()->Rotate90();
  run_for(0.2);
  spawner->SpawnCustomShelf(g->myType);
  game::ShelfDataHolder* placed = spawner->theObj->get<game::ShelfDataHolder>();
  const float yaw = plat::to_euler(placed->transform().rotation()).y;
  EXPECT_GT(std::fmod(yaw + 360.0f, 360.0f), 270.5f);
  step();
  EXPECT_FALSE(hub->rotateHappen);
}

// The new path, by kind: a fresh identity on the template of every kind the placement knows,
// "Shelving - Prefab" included; nothing for any other name.
TEST_F(Build, ANewObjectGetsAFreshIdentityForEveryKnownKind) {
  for (Prefab kind : {kShelfSingle, kShelving, kFridge, kFreezer, kVending}) {
    GameObject* t = save_->PrefabObjects.at(kind).get();
    const std::string name = ghost_of(kind)->name();
    SCOPED_TRACE(name);
    set_identity(*t, "old-id", false);
    EXPECT_TRUE(BuildMode::dispatched(name));
    EXPECT_TRUE(BuildMode::write_new_identity(*t, name));
    std::string id;
    bool fresh = false;
    if (auto* u = t->get<game::ShelfDataHolder>()) id = u->UniqueID, fresh = u->instiatedItem;
    if (auto* m = t->get<game::VendingMachineData>()) id = m->UniqueID, fresh = m->Instiated;
    EXPECT_TRUE(fresh);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_NE(id, "old-id");
    set_identity(*t, "", false);
  }
  // The employees go the same way, through the placed-fixture interface of their own components.
  for (Prefab kind : {kSideCashier, kRestocker}) {
    GameObject* t = save_->PrefabObjects.at(kind).get();
    SCOPED_TRACE(t->name());
    auto* fixture = t->get<game::PlacedFixture>();
    ASSERT_NE(fixture, nullptr);
    EXPECT_TRUE(BuildMode::write_new_identity(*t, t->name()));
    EXPECT_EQ(fixture->fixture_id().size(), 36u);
    fixture->set_identity("", false);
  }
  GameObject* other = world().create_template("Sign");
  EXPECT_FALSE(BuildMode::dispatched("Sign"));
  EXPECT_FALSE(BuildMode::write_new_identity(*other, "Sign"));
  EXPECT_FALSE(BuildMode::dispatched("Shelf-Single"));  // a crate's kind, not a fixture's
}

// A rack placed new registers itself under a fresh identity, exactly like the other shelf kinds.
TEST_F(Build, APlacedRackIsANewUnitOfItsOwn) {
  place(kShelving, "R1", Vec3(15, 0, 4));
  plat::Ref<game::RaycastGhost> g = enter(kShelving);
  hover(*g, 5.1f, 12.1f);
  press(hub->PlaceItemButton);
  GameObject* made = spawner->theObj.get();
  ASSERT_NE(made, nullptr);
  const std::string id = made->get<game::ShelfDataHolder>()->UniqueID;
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(*game::SaveGameData::shelfData, (Strings{"R1", id}));
  EXPECT_EQ(save().load<std::string>(id + "myType"), "Shelving - Prefab");
  EXPECT_TRUE(near(*save().load<Vec3>(id + "pos"), Vec3(5.25f, 0, 12.25f)));
  EXPECT_FALSE(hub->buildingPlaceMode);
  EXPECT_FALSE(hub->ghostHUD->active_self());
  EXPECT_EQ(toast_texts().back(), BuildMode::kPlacedToast);
  step();
  EXPECT_FALSE(g.alive());  // the ghost is gone
}

// The moving path, by kind: the object waits far away while its ghost is out, then stands where the
// ghost was placed and stores that pose; the flags are cleared.
TEST_F(Build, AMovedObjectStoresItsNewPoseForEveryKnownKind) {
  for (Prefab kind : {kShelfSingle, kShelving, kFridge, kFreezer, kVending}) {
    const std::string id = "M" + std::to_string(kind);
    GameObject* obj = place(kind, id, Vec3(15, 0, 4));
    run_for(0.3);
    SCOPED_TRACE(obj->name());
    if (auto* u = obj->get<game::ShelfDataHolder>())
      u->MoveShelf();
    else
      obj->get<game::VendingMachineData>()->MoveShelf();
    EXPECT_TRUE(hub->buildingPlaceMode && hub->rearrangeItem);
    EXPECT_EQ(hub->instanceMove.get(), obj);
    EXPECT_EQ(obj->transform().position(), BuildMode::kParking);
    EXPECT_EQ(hub->raycastGhost->transform().position(), Vec3(15, 0, 4));
    run_for(0.15);
    hover(*hub->globalGhost, 3.1f, 15.1f);
    turner()->Rotate90();
    run_for(0.6);
    press(hub->PlaceItemButton);
    EXPECT_TRUE(near(obj->transform().position(), Vec3(3.25f, 0, 15.25f)));
    EXPECT_TRUE(near(*save().load<Vec3>(id + "pos"), Vec3(3.25f, 0, 15.25f)));
    EXPECT_NEAR(plat::to_euler(*save().load<plat::Quat>(id + "rot")).y, 90.0f, 1e-3f);
    EXPECT_FALSE(hub->buildingPlaceMode || hub->rearrangeItem);
    EXPECT_EQ(hub->instanceMove.get(), nullptr);
    EXPECT_EQ(toast_texts().back(), BuildMode::kMovedToast);
    plat::destroy(obj);
    run_for(0.7);
  }
}

}  // namespace
}  // namespace storetest
