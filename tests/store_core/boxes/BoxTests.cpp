// Goods boxes: how new and restored boxes fill themselves and what they store, the box that strayed
// too far, the pick-up and its refusals, the drop and its landing, and the held mark after a drop.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/anim/ClipAnimation.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Outline.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/boxes/ObjectDrop.h"
#include "store_core/boxes/SlotListener.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/player/Raycasting.h"
#include "store_core/player/Vosk_PlayerControllerDemo.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/save/SaveKeys.h"
#include "tests/store_core/shelves/ShelvesFixture.h"

namespace shelvestest {
namespace {

using game::SaveGameData;
using plat::Vec3;
using Strings = std::vector<std::string>;
// Slot records go to this file; the box list and the positions are saved without a file name, so
// they land in the default one.
constexpr std::string_view kBoxes = game::SaveKeys::kSlotDataFile;
constexpr const char* kTrash = "sprites/EmptyBox.png";

// The comparison is strict, and a NaN on either side makes it false, so a broken position can't
// pass as near.
bool near(const Vec3& a, const Vec3& b, float eps = 1e-3f) { return glm::length(a - b) < eps; }

// Counts by the Occupied flag and also fails the running test when an occupied slot has no model.
// The check is an EXPECT, so counting goes on after a failure.
int items_in(game::BoxDataHolder* b) {
  int n = 0;
  for (const auto& l : b->slotListeners)
    if (l->Occupied) {
      ++n;
      EXPECT_NE(l->object().child(1), nullptr);  // the model sits after the rise point
    }
  return n;
}

bool listed(game::ShopVariable* shop, game::BoxDataHolder* b) {
  for (const auto& r : shop->CurrentBoxInScene)
    if (r.get() == b) return true;
  return false;
}

class Boxes : public ShelvesWorld {
 protected:
  void SetUp() override {
    load_store();
    step();
  }
};

TEST_F(Boxes, ANewBoxTakesItsAmountOrAsManyAsItHasSlots) {
  struct Case {
    const char* id;
    int amount;
    int items;
    const char* count;
  };
  // "Many" is the overflow case: 10 are asked for, 8 slots exist, so 8 items and "x8" result while
  // secretAmount stays 10.
  const Case cases[] = {{"Few", 3, 3, "x3"}, {"Many", 10, 8, "x8"}, {"None", 0, 0, "x0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    game::BoxDataHolder* b = deliver_box(c.id, "Milk", c.amount);
    // The two waits bracket the moment a box fills and joins the hub's list: not yet after 0.09 s,
    // done by 0.12 s in all.
    run_for(0.09);
    EXPECT_FALSE(listed(shop, b));
    run_for(0.03);
    EXPECT_TRUE(listed(shop, b));
    EXPECT_EQ(items_in(b), c.items);
    EXPECT_EQ(b->activeOccupiedSlot, c.items);
    EXPECT_EQ(b->secretAmount, c.amount);  // kept as delivered
    EXPECT_EQ(b->infoCanvasCount->text, c.count);
    EXPECT_EQ(b->itemImage->sprite, "sprites/items/Milk.png");  // also with none in it
    Strings keys;
    // Slot keys count from 1 while slotListeners counts from 0. "Few" must own exactly
    // FewBoxSlot01 to FewBoxSlot03, and "None" no key at all.
    for (int i = 1; i <= c.items; ++i) keys.push_back(std::string(c.id) + "BoxSlot0" + std::to_string(i));
    EXPECT_EQ(keys_of(c.id, kBoxes), keys);
    for (int i = 0; i < c.items; ++i) {
      EXPECT_EQ(b->slotListeners[i]->ClassList.front().ItemID, "Milk");
      EXPECT_TRUE(near(b->slotListeners[i]->object().child(1)->transform().local_scale(), Vec3(0.4f)));
    }
  }
  // The box list keeps delivery order and includes the box that holds nothing, so an empty box is
  // still on record.
  EXPECT_EQ(save().load<Strings>("prefabData"), (Strings{"Few", "Many", "None"}));
}

TEST_F(Boxes, ANewBoxOfAnUnknownItemIsEmpty) {
  // Has to announce the one catalogue error before it is logged, because an unexpected error fails
  // the test.
  expect_errors(1);
  game::BoxDataHolder* b = deliver_box("Odd", "NoSuchItem", 8);
  run_for(0.12);
  EXPECT_EQ(plat::Log::count_containing("'NoSuchItem' is not in the catalogue"), 1u);
  EXPECT_EQ(items_in(b), 0);
  EXPECT_EQ(b->infoCanvasCount->text, "x0");
  // Unlike a known item delivered with amount 0, which keeps its own picture, an unknown item
  // gives the empty-box picture.
  EXPECT_EQ(b->itemImage->sprite, kTrash);
  EXPECT_EQ(b->secretItemId, "");
  EXPECT_TRUE(listed(shop, b));
  EXPECT_EQ(save().load<Strings>("prefabData"), Strings{"Odd"});
  EXPECT_TRUE(keys_of("Odd", kBoxes).empty());
}

TEST_F(Boxes, ABoxFarFromTheStoreComesBack) {
  // The two distances lie on either side of the limit: 150 comes back, 90 stays. Where exactly
  // between them the limit falls is not pinned here.
  game::BoxDataHolder* far = deliver_box("Far", "Cola", 8, Vec3(150, 0.3f, 0));
  game::BoxDataHolder* near_ = deliver_box("Near", "Cola", 8, Vec3(90, 0.3f, 0));
  step(2);
  EXPECT_TRUE(near(far->transform().position(), hub->revertPoint->transform().position(), 0.05f));
  EXPECT_GT(near_->transform().position().x, 89.0f);
}

// There is no SetUp because each test must write its records before load_store builds the scene
// that restores them.
class RestoredBoxes : public ShelvesWorld {};

// A stored position that is not a number, or infinite, on any axis puts the box back at the revert
// point like any other lost box.
TEST_F(RestoredBoxes, ANonFinitePositionIsTreatedAsLost) {
  // NaN needs its own case: every ordered comparison with it is false, so a plain "farther than
  // the limit" check would let it through.
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  Strings ids;
  std::vector<Vec3> stored;
  // Three axes times three bad values give nine boxes, Bad0 to Bad8. For example, axis 1 with
  // minus infinity is Bad4, stored at (-2, -inf, 0).
  for (int axis = 0; axis < 3; ++axis)
    for (float bad : {inf, -inf, nan}) {
      Vec3 p(-2, 0.3f, 0);
      p[axis] = bad;
      ids.push_back("Bad" + std::to_string(ids.size()));
      stored.push_back(p);
    }
  save().save("Tutorial", true);
  save().save("prefabData", ids);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    save().save(ids[i] + "pos", stored[i]);
    // One item each, so the later count of 1 shows that moving a box home doesn't cost it its
    // contents.
    save().save(ids[i] + "BoxSlot01", "Cola", kBoxes);
  }
  load_store();
  run_for(3.0);
  const Vec3 home = hub->revertPoint->transform().position();
  for (const auto& id : ids) {
    game::BoxDataHolder* b = box(id);
    // The pointer is used right below, so a box that was not restored ends the whole test, not
    // just this round of the loop.
    ASSERT_TRUE(b) << id;
    const Vec3 at = b->transform().position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << id;
    EXPECT_LT(glm::length(at - home), 6.0f) << id;  // nine boxes back at one point push each other apart
    EXPECT_EQ(items_in(b), 1) << id;
  }
}

TEST_F(RestoredBoxes, SlotKeysGoneLeaveTheirSlotsEmpty) {
  save().save("Tutorial", true);
  save().save("prefabData", Strings{"Some", "Gone", "Odd"});
  // Numbers 2 and 5 are left out, so six of the eight slots fill and slotListeners[1], which is
  // BoxSlot02, must stay free. "Gone" gets no slot record but is still in the list.
  for (int i : {1, 3, 4, 6, 7, 8}) save().save("SomeBoxSlot0" + std::to_string(i), "Cola", kBoxes);
  save().save("OddBoxSlot01", "NoSuchItem", kBoxes);
  save().save("OddBoxSlot02", "Cola", kBoxes);
  load_store();
  run_for(1.0);
  game::BoxDataHolder* some = box("Some");
  game::BoxDataHolder* gone = box("Gone");
  game::BoxDataHolder* odd = box("Odd");
  ASSERT_TRUE(some && gone && odd);
  EXPECT_EQ(items_in(some), 6);
  EXPECT_FALSE(some->slotListeners[1]->Occupied);
  EXPECT_EQ(some->infoCanvasCount->text, "x6");
  EXPECT_EQ(some->itemImage->sprite, "sprites/items/Cola.png");
  EXPECT_EQ(items_in(gone), 0);
  EXPECT_EQ(gone->infoCanvasCount->text, "x0");
  EXPECT_EQ(gone->itemImage->sprite, kTrash);
  EXPECT_EQ(gone->secretItemId, "");
  // An item the catalogue lost keeps its record but no model; the box counts what it could place.
  EXPECT_EQ(items_in(odd), 1);
  EXPECT_EQ(odd->slotListeners[0]->ClassList.front().ItemID, "NoSuchItem");
  EXPECT_EQ(odd->infoCanvasCount->text, "x1");
  for (auto* b : {some, gone, odd}) EXPECT_TRUE(listed(shop, b));
  EXPECT_EQ(SaveGameData::prefabData.get(), (Strings{"Some", "Gone", "Odd"}));
  EXPECT_EQ(save().load<std::string>("OddBoxSlot01", kBoxes), "NoSuchItem");  // nothing deleted
}

// ---- carrying -----------------------------------------------------------------------------------------

class Carry : public ShelvesWorld {
 protected:
  void SetUp() override {
    load_store();
    step();
    // The second that follows is also well beyond the 0.12 s a new box needs, so each test starts
    // with all eight colas in place.
    b = deliver_box("B1", "Cola", 8, Vec3(-2, 0.3f, 0));
    run_for(1.0);  // settled on the floor
  }
  // Overwrites the shared hit that the drop aims by; fields other than the point keep their
  // defaults. Both callers start the drop straight afterwards, with no frame in between.
  void aim_at(Vec3 point) {
    plat::RaycastHit hit;
    hit.point = point;
    *game::Raycasting::hit = hit;
  }
  game::BoxDataHolder* b = nullptr;
};

TEST_F(Carry, PickUpRefusalsWhileARestockerHoldsTheBox) {
  b->NPCHolding = true;
  // The restocker holds the box in both rounds. With saving on, only the save toast appears, so
  // that check comes first; with it off, the restocker's refusal shows.
  for (bool saving : {true, false}) {
    b->saveProgress = saving;
    b->PickUp();
  }
  EXPECT_EQ(toast_texts(), (Strings{"Save in progress, please wait!", "Wait till restocker finish!"}));
  EXPECT_FALSE(b->heldbyPlayer);
  EXPECT_FALSE(hub->holdingBox);
  EXPECT_FALSE(hub->GlobalBoxData);
  EXPECT_EQ(b->object().parent(), nullptr);
}

TEST_F(Carry, PickUpDropAndLanding) {
  // Counted before the pick-up so that only this test's sounds matter: one for the pick-up, one
  // for the drop, none for the ignored second press.
  const std::size_t clicks = sounds(6);
  b->PickUp();
  EXPECT_TRUE(b->heldbyPlayer);
  EXPECT_TRUE(hub->holdingBox);
  EXPECT_EQ(hub->GlobalBoxData.get(), b);
  EXPECT_EQ(b->object().parent(), boxSnap);
  EXPECT_TRUE(near(b->transform().local_position(), Vec3(3.8f, -8.7f, 14)));
  EXPECT_TRUE(near(b->transform().local_scale(), Vec3(65.234f)));
  EXPECT_TRUE(b->get<plat::RigidBody>()->is_kinematic());
  EXPECT_FALSE(b->get<plat::Outline>()->enabled());
  EXPECT_FALSE(b->infoCanvas->active_self());
  EXPECT_TRUE(b->get<plat::ClipAnimation>()->is_playing("Open"));
  EXPECT_EQ(sounds(6), clicks + 1);
  step();  // the drop preview starts and registers itself
  ASSERT_TRUE(hub->globalBoxGhost);

  aim_at(Vec3(2, 0, 1));
  b->DropObjectStart();
  b->DropObjectStart();  // a second press while dropping does nothing
  EXPECT_EQ(sounds(6), clicks + 2);
  // The box leaves its usual layer for the length of the drop; it is back on layer 6 once the
  // controls return.
  EXPECT_EQ(b->object().layer(), 0);
  EXPECT_TRUE(b->dropinProgress);
  EXPECT_FALSE(hub->playerController->enabled());
  step();
  EXPECT_FALSE(hub->globalBoxGhost);  // the preview is gone

  run_for(0.6);  // out of the hands, at the aim point raised by one, turned like the preview
  EXPECT_EQ(b->object().parent(), nullptr);
  EXPECT_NEAR(b->transform().euler_angles().y, 30.0f, 0.5f);
  EXPECT_NEAR(b->transform().position().x, 2.0f, 0.05f);
  EXPECT_GT(b->transform().position().y, 0.5f);
  EXPECT_TRUE(near(b->transform().local_scale(), Vec3(1)));
  EXPECT_FALSE(b->get<plat::RigidBody>()->is_kinematic());
  // About 0.7 s after the press the controls come back and the hub lets go of the box, which is
  // separate from the landing that clears holdingBox.
  run_for(0.11);
  EXPECT_TRUE(hub->playerController->enabled());
  EXPECT_FALSE(hub->GlobalBoxData);
  EXPECT_EQ(b->object().layer(), 6);
  EXPECT_TRUE(b->infoCanvas->active_self());

  // The landing watcher ends the carry; the held mark goes one second after the box is at rest.
  for (int i = 0; i < 300 && hub->holdingBox; ++i) step();
  EXPECT_FALSE(hub->holdingBox);
  EXPECT_FALSE(b->dropinProgress);
  EXPECT_TRUE(save().exists("B1pos"));
  // heldbyPlayer outlives holdingBox: the hub is already free while the box still counts as held.
  EXPECT_TRUE(b->heldbyPlayer);
  // The frame cap makes a mark that never clears fail the next check instead of hanging the test.
  for (int i = 0; i < 600 && b->heldbyPlayer; ++i) step();
  EXPECT_FALSE(b->heldbyPlayer);
  EXPECT_TRUE(b->get<plat::RigidBody>()->is_kinematic());
  EXPECT_NEAR(b->transform().position().x, 2.0f, 0.1f);
}

// The first drop leaves a delayed clearing of the held mark pending; it must not hit the second
// carry.
TEST_F(Carry, PickedUpAgainRightAfterADropItStaysHeld) {
  b->PickUp();
  step();
  aim_at(Vec3(2, 0, 1));
  b->DropObjectStart();
  // Waits for the body to turn kinematic as well, since the one-second delay runs from rest, not
  // from the end of the carry.
  for (int i = 0; i < 300 && (hub->holdingBox || !b->get<plat::RigidBody>()->is_kinematic()); ++i) step();
  ASSERT_FALSE(hub->holdingBox);
  ASSERT_TRUE(b->heldbyPlayer);
  run_for(0.5);  // within the second after it came to rest
  b->PickUp();
  // Together with the 0.5 s before, this reaches 2 s after rest, so the old delay would have run
  // out about half a second into the new carry.
  run_for(1.5);
  EXPECT_TRUE(b->heldbyPlayer);
  EXPECT_TRUE(hub->holdingBox);
}

}  // namespace
}  // namespace shelvestest
