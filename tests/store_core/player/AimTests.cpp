// The aim: which context buttons one frame shows and binds for what the ray meets and the mode flags,
// and that a button always acts on the one object aimed at last.
#include <functional>
#include <string>
#include <vector>

#include "store_core/world/Layers.h"
#include "tests/store_core/player/PlayerFixture.h"

namespace playertest {
namespace {

using Names = std::vector<std::string>;

// What stands 2 units in front of the eye.
enum class Target {
  None,
  Prop,
  PropNoDetect,
  Bar,
  Tag,
  Unit,
  Cashier,
  Vending,
  Restocker,
  Crate,
  Box,
  Floor
};

struct AimCase {
  const char* name;
  Target target;
  std::function<void(PlayerWorld&)> flags;
  Names shown;
  Names bound;
};

void none(PlayerWorld&) {}
void carrying(PlayerWorld& w) { w.hub->holdingBox = true; }
void eraser(PlayerWorld& w) { w.hold_eraser(); }
void eraser_shopping(PlayerWorld& w) {
  w.hold_eraser();
  w.shop->CurrentPeopleInside = 1;
}

const AimCase kCases[] = {
    {"Nothing", Target::None, none, {}, {}},
    {"NothingWhileCarrying", Target::None, carrying, {"drop"}, {}},
    {"Prop", Target::Prop, none, {"Interact"}, {"InteractButton"}},
    {"PropMarkedNoDetect", Target::PropNoDetect, none, {}, {}},
    {"PropDuringAnInteraction", Target::Prop, [](PlayerWorld& w) { w.hub->InteractProgress = true; }, {}, {}},
    {"PropWhileAnItemSlides", Target::Prop, [](PlayerWorld& w) { w.shop->SellProgress = true; }, {}, {}},
    {"BarWithEraser", Target::Bar, eraser, {"EraseShelf"}, {"eraseShelfButton", "eraseAllShelfButton"}},
    {"BarWithEraserWhileCustomersShop", Target::Bar, eraser_shopping, {}, {}},
    {"BarWithEraserInBuildMode",
     Target::Bar,
     [](PlayerWorld& w) {
       w.hold_eraser();
       w.hub->buildingPlaceMode = true;
     },
     {},
     {}},
    {"BarWhileCarrying", Target::Bar, carrying, {"Fill", "drop"}, {"FillButton"}},
    {"BarWhileCarryingDuringAFill",
     Target::Bar,
     [](PlayerWorld& w) {
       w.hub->holdingBox = true;
       w.hub->moveProgress = true;
     },
     {},
     {}},
    {"BarWhileCarryingWithEraser",
     Target::Bar,
     [](PlayerWorld& w) {
       w.hub->holdingBox = true;
       w.hold_eraser();
     },
     {"EraseShelf"},
     {"eraseShelfButton", "eraseAllShelfButton"}},
    {"BarEmptyHanded", Target::Bar, none, {}, {}},
    {"Tag", Target::Tag, none, {"ChangePrice"}, {"ChangePriceButton"}},
    {"TagWhileCarrying", Target::Tag, carrying, {"ChangePrice", "drop"}, {"ChangePriceButton"}},
    {"TagWithATool", Target::Tag, eraser, {}, {}},
    {"TagWhileRearranging", Target::Tag, [](PlayerWorld& w) { w.hub->rearrangeItem = true; }, {}, {}},
    {"Unit", Target::Unit, none, {"Move"}, {"MoveButton"}},
    {"UnitWhileTheStoreIsOpen",
     Target::Unit,
     [](PlayerWorld& w) { w.shop->Open = true; },
     {"Move"},
     {"MoveButton"}},
    {"UnitWhileCarrying", Target::Unit, carrying, {"drop"}, {}},
    {"UnitWithEraser", Target::Unit, eraser, {"DestroyB"}, {"DestroyButton"}},
    {"UnitWithEraserWhileCustomersShop", Target::Unit, eraser_shopping, {}, {}},
    {"UnitWithEraserInBuildMode",
     Target::Unit,
     [](PlayerWorld& w) {
       w.hold_eraser();
       w.hub->buildingPlaceMode = true;
     },
     {},
     {}},
    {"Cashier", Target::Cashier, none, {"Move"}, {"MoveButton"}},
    {"CashierWithEraser", Target::Cashier, eraser, {"DestroyB"}, {"DestroyButton"}},
    {"Vending", Target::Vending, none, {"Move"}, {"MoveButton"}},
    {"VendingWithEraser", Target::Vending, eraser, {"DestroyB"}, {"DestroyButton"}},
    {"Restocker", Target::Restocker, none, {"Move"}, {"MoveButton"}},
    {"RestockerWithEraser", Target::Restocker, eraser, {"DestroyB"}, {"DestroyButton"}},
    {"Crate", Target::Crate, none, {"Unpack"}, {"UnpackButton"}},
    {"CrateWhileCarrying", Target::Crate, carrying, {"drop"}, {}},
    {"CrateInBuildMode", Target::Crate, [](PlayerWorld& w) { w.hub->buildingPlaceMode = true; }, {}, {}},
    {"Box", Target::Box, none, {"pickUp", "dataObject"}, {"pickupButton", "dropButton"}},
    {"BoxWhileCarryingAnother", Target::Box, carrying, {"drop"}, {}},
    {"BoxWithATool", Target::Box, eraser, {}, {}},
    {"FloorWhileCarrying", Target::Floor, carrying, {"drop"}, {}},
    {"FloorWhileCarryingWithATool",
     Target::Floor,
     [](PlayerWorld& w) {
       w.hub->holdingBox = true;
       w.hold_eraser();
     },
     {},
     {}},
    {"FloorEmptyHanded", Target::Floor, none, {}, {}},
};

class AimFrame : public PlayerWorld, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimFrame, ShowsAndBindsTheButtonsOfWhatItMeets) {
  const AimCase& c = GetParam();
  add_aim();
  const Vec3 at(0, 1.6f, 2);
  switch (c.target) {
    case Target::None:
      break;
    case Target::Prop:
      thing<storetest::StandInProp>("Door", game::Layers::InteractableLayer, at);
      break;
    case Target::PropNoDetect:
      thing<storetest::StandInProp>("Item", game::Layers::InteractableLayer, at)->NoDetect = true;
      break;
    case Target::Bar:
      bar("Shelf", at);
      break;
    case Target::Tag:
      thing<game::ChangeItemPrice>("Tag", game::Layers::PriceTagLayer, at);
      break;
    case Target::Unit:
      thing<game::ShelfDataHolder>("Unit", game::Layers::FixtureLayer, at);
      break;
    case Target::Cashier:
      thing<storetest::StandInEmployee>("Cashier", game::Layers::SideCashierLayer, at)->kind = "SideCashier";
      break;
    case Target::Vending:
      thing<game::VendingMachineData>("Vending", game::Layers::VendingMachineLayer, at);
      break;
    case Target::Restocker:
      thing<storetest::StandInEmployee>("Restocker", game::Layers::RestockerLayer, at)->kind = "Restocker";
      break;
    case Target::Crate:
      thing<game::BigBoxDataHolder>("Crate", game::Layers::BigBoxLayer, at);
      break;
    case Target::Box:
      box("Box", at);
      break;
    case Target::Floor:
      solid("Floor", game::Layers::FloorLayer, at);
      break;
  }
  c.flags(*this);
  step(2);  // the aim starts, then meets its target
  EXPECT_EQ(shown(), c.shown);
  EXPECT_EQ(bound(), c.bound);
}

INSTANTIATE_TEST_SUITE_P(Table, AimFrame, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AimCase>& i) {
                           return std::string(i.param.name);
                         });

using Aim = PlayerWorld;

// The ray's reach: 5 units, 10 in build mode (a crate 7 units away is met only then; it hides Unpack
// in build mode, so the shared hit tells).
TEST_F(Aim, ReachesFiveUnitsAndTenInBuildMode) {
  add_aim();
  GameObject* crate = solid("Crate", game::Layers::BigBoxLayer, Vec3(0, 1.6f, 7.5f));
  step(2);
  EXPECT_FALSE(*game::Raycasting::hit);
  hub->buildingPlaceMode = true;
  step();
  ASSERT_TRUE(*game::Raycasting::hit);
  EXPECT_EQ(game::Raycasting::hit->object(), crate);
  EXPECT_FLOAT_EQ(aim->distanceRay, 10.0f);
}

// The ray looks through the ignore-ray layer and through trigger volumes (the previews' own colliders).
TEST_F(Aim, LooksThroughIgnoreRayObjectsAndTriggers) {
  add_aim();
  solid("Ghost", LayerMask::IgnoreRay, Vec3(0, 1.6f, 1));
  solid("Zone", LayerMask::Default, Vec3(0, 1.6f, 2))->get<plat::BoxCollider>()->set_trigger(true);
  GameObject* unit = solid("Unit", game::Layers::FixtureLayer, Vec3(0, 1.6f, 4));
  unit->add<game::ShelfDataHolder>();
  step(2);
  EXPECT_EQ(game::Raycasting::hit->object(), unit);
  EXPECT_EQ(shown(), Names({"Move"}));
}

// Sweeping from one unit straight onto the next binds Move to the second alone; the same for crates.
TEST_F(Aim, SweepingOntoTheNextUnitOrCrateActsOnTheSecondOnly) {
  add_aim();
  thing<game::ShelfDataHolder>("UnitA", game::Layers::FixtureLayer, Vec3(-0.6f, 1.6f, 2));
  auto* unitB = thing<game::ShelfDataHolder>("UnitB", game::Layers::FixtureLayer, Vec3(0.6f, 1.6f, 2));
  thing<game::BigBoxDataHolder>("CrateA", game::Layers::BigBoxLayer, Vec3(-0.6f, 1.6f, -2));
  auto* crateB = thing<game::BigBoxDataHolder>("CrateB", game::Layers::BigBoxLayer, Vec3(0.6f, 1.6f, -2));
  step();
  look_at(Vec3(-0.6f, 1.6f, 2));
  step();
  look_at(Vec3(0.6f, 1.6f, 2));
  step();
  EXPECT_EQ(calls(hub->MoveButton), (Calls{{unitB, "move_fixture"}}));

  look_at(Vec3(-0.6f, 1.6f, -2));
  step();
  look_at(Vec3(0.6f, 1.6f, -2));
  step();
  EXPECT_EQ(calls(hub->UnpackButton), (Calls{{crateB, "Unpack"}}));
  EXPECT_EQ(shown(), Names({"Unpack"}));
}

// The fill prompt moves from bar to bar: the old prompt is hidden (taking every listener of the shared
// Fill button with it) before the new one is shown, so the new bar's binding survives. Looking away
// hides everything; looking back shows the prompt again.
TEST_F(Aim, FillPromptFollowsTheBarAimedAt) {
  add_aim();
  Bar first = bar("ShelfA", Vec3(-0.6f, 1.6f, 2));
  Bar second = bar("ShelfB", Vec3(0.6f, 1.6f, 2));
  second.bar->stockerUse = true;  // a press on B is refused with a toast: that tells B from A
  hub->holdingBox = true;
  step();
  look_at(Vec3(-0.6f, 1.6f, 2));
  step();
  EXPECT_TRUE(first.fillPrompt->active_self());
  look_at(Vec3(0.6f, 1.6f, 2));
  step();
  EXPECT_FALSE(first.fillPrompt->active_self());
  EXPECT_TRUE(second.fillPrompt->active_self());
  EXPECT_EQ(hub->FillButton->on_click.listener_count(), 1u);
  press(hub->FillButton);
  EXPECT_EQ(toasts(game::SetClick::kEmployeeBusy), 1u);
  EXPECT_EQ(sounds(6), 0u);  // neither bar's fill was asked for

  look_at(Vec3(0.6f, 1.6f, 20));  // empty space
  step();
  EXPECT_FALSE(second.fillPrompt->active_self());
  EXPECT_EQ(hub->FillButton->on_click.listener_count(), 0u);
  EXPECT_EQ(shown(), Names({"drop"}));
  look_at(Vec3(0.6f, 1.6f, 2));
  step();
  EXPECT_TRUE(second.fillPrompt->active_self());
  EXPECT_EQ(shown(), Names({"Fill", "drop"}));
}

// The same for the erase prompt, whose buttons come back with EraseShelf.
TEST_F(Aim, ErasePromptFollowsTheBarAimedAt) {
  add_aim();
  Bar first = bar("ShelfA", Vec3(-0.6f, 1.6f, 2));
  Bar second = bar("ShelfB", Vec3(0.6f, 1.6f, 2));
  first.bar->currentItemHeld = second.bar->currentItemHeld = "Cola";
  hold_eraser();
  step();
  look_at(Vec3(-0.6f, 1.6f, 2));
  step();
  look_at(Vec3(0.6f, 1.6f, 2));
  step();
  EXPECT_FALSE(first.erasePrompt->active_self());
  EXPECT_TRUE(second.erasePrompt->active_self());
  press(hub->eraseShelfButton);
  EXPECT_EQ(first.bar->currentItemHeld, "Cola");
  EXPECT_EQ(second.bar->currentItemHeld, "");
  EXPECT_EQ(toasts("SHELF ERASED!"), 1u);
  look_at(Vec3(0.6f, 1.6f, 20));
  step();
  look_at(Vec3(0.6f, 1.6f, 2));
  step();
  EXPECT_EQ(shown(), Names({"EraseShelf"}));
  EXPECT_EQ(bound(), Names({"eraseShelfButton", "eraseAllShelfButton"}));
}

// With the eraser, nobody shopping and the store open, a bar makes the eraser button unusable and the
// rest of the frame is skipped: what the previous frame showed for sections after the eraser stays.
TEST_F(Aim, EraserOnABarWhileOpenLeavesTheLaterButtonsAsTheyWere) {
  add_aim();
  thing<game::BigBoxDataHolder>("Crate", game::Layers::BigBoxLayer, Vec3(0, 1.6f, 2));
  bar("Shelf", Vec3(0, 1.6f, -2));
  step(2);
  ASSERT_EQ(shown(), Names({"Unpack"}));
  shop->Open = true;
  hold_eraser();
  look_at(Vec3(0, 1.6f, -2));
  step();
  EXPECT_FALSE(hub->EraserButton->interactable);
  EXPECT_EQ(shown(), Names({"Unpack"}));
  EXPECT_EQ(bound(), Names({"UnpackButton"}));
  shop->Open = false;  // closed again: the eraser's prompt and nothing of the crate
  step();
  EXPECT_EQ(shown(), Names({"EraseShelf"}));
}

// A carried box keeps the drop button bound to it, whatever other box is aimed at; the drop button
// hides while that box is being dropped.
TEST_F(Aim, CarriedBoxKeepsItsDropButton) {
  add_aim();
  box("BoxA", Vec3(-0.6f, 1.6f, 2));
  box("BoxB", Vec3(0.6f, 1.6f, 2));
  step();
  look_at(Vec3(-0.6f, 1.6f, 2));
  step();
  game::BoxDataHolder* carried = game::Raycasting::boxDataHolder->get();
  ASSERT_NE(carried, nullptr);
  hub->holdingBox = true;  // picked up
  look_at(Vec3(0.6f, 1.6f, 2));
  step();
  EXPECT_EQ(shown(), Names({"drop"}));
  EXPECT_EQ(game::Raycasting::boxDataHolder->get(), carried);
  press(hub->dropButton);
  EXPECT_TRUE(carried->dropinProgress);
  EXPECT_EQ(carried->object().layer(), LayerMask::Default);
  EXPECT_FALSE(world().find("BoxB")->get<game::BoxDataHolder>()->dropinProgress);
  step();
  EXPECT_EQ(shown(), Names({}));  // no drop button while the box is being dropped
}

// The box contents panel follows the box aimed at: an empty box reads "EMPTY" with the trash picture,
// a known item its name and picture, and a box whose item the catalogue lacks leaves the panel as it was.
TEST_F(Aim, BoxPanelNamesTheBoxAimedAt) {
  add_aim();
  box("Full", Vec3(-1.2f, 1.6f, 2));
  box("Empty", Vec3(0, 1.6f, 2), "");
  box("Odd", Vec3(1.2f, 1.6f, 2), "NoSuchItem");
  step();
  look_at(Vec3(-1.2f, 1.6f, 2));
  step(2);
  EXPECT_EQ(panel->ItemName->text, "Cola");
  EXPECT_EQ(panel->icoSprite->sprite, "sprites/items/cola.png");
  look_at(Vec3(0, 1.6f, 2));
  step(2);
  EXPECT_EQ(panel->ItemName->text, "EMPTY");
  EXPECT_EQ(panel->icoSprite->sprite, "sprites/EmptyBox.png");
  EXPECT_TRUE(panel->dataSet);
  look_at(Vec3(1.2f, 1.6f, 2));
  step(2);
  EXPECT_EQ(panel->ItemName->text, "EMPTY");
  EXPECT_FALSE(panel->dataSet);
  EXPECT_TRUE(panel->searchProgress);  // no retry until the next bind or showing
  panel->Set();
  EXPECT_FALSE(panel->dataSet);
}

// The panel shown anew sets itself a frame later from the bound box.
TEST_F(Aim, BoxPanelShownAgainSetsItselfAFrameLater) {
  box("Full", Vec3(0, 1.6f, 2));
  *game::Raycasting::boxDataHolder = world().find("Full")->get<game::BoxDataHolder>();
  panel->ItemName->text = "";
  hub->dataObject->set_active(true);
  EXPECT_EQ(panel->ItemName->text, "");
  step(2);
  EXPECT_EQ(panel->ItemName->text, "Cola");
}

// A restocker filling the bar refuses all three prompt buttons with a toast and nothing else; a hidden
// prompt leaves its buttons without listeners.
TEST_F(Aim, PromptButtonsRefuseWhileARestockerFillsTheBar) {
  Bar b = bar("Shelf", Vec3(0, 1.6f, 2));
  b.bar->stockerUse = true;
  // The unit refuses a destroy request with a toast of its own while this is set: that tells whether the
  // erase-all button reached it.
  b.unit->get<game::ShelfDataHolder>()->currentlyNoDestroy = true;
  b.fillPrompt->set_active(true);
  b.erasePrompt->set_active(true);
  press(hub->FillButton);
  press(hub->eraseShelfButton);
  press(hub->eraseAllShelfButton);
  EXPECT_EQ(toasts(game::SetClick::kEmployeeBusy), 3u);
  EXPECT_EQ(sounds(6), 0u);  // no fill asked for
  EXPECT_EQ(toasts("SHELF ERASED!"), 0u);
  EXPECT_EQ(toasts(game::ShelfDataHolder::kRestockerUsing), 0u);  // the unit was not asked
  b.bar->stockerUse = false;
  press(hub->eraseAllShelfButton);
  EXPECT_EQ(toasts(game::ShelfDataHolder::kRestockerUsing), 1u);  // it reached the unit

  b.fillPrompt->set_active(false);
  b.erasePrompt->set_active(false);
  EXPECT_EQ(hub->FillButton->on_click.listener_count(), 0u);
  EXPECT_EQ(hub->eraseShelfButton->on_click.listener_count(), 0u);
  EXPECT_EQ(hub->eraseAllShelfButton->on_click.listener_count(), 0u);
}

// The aim empties the class-wide bound box when it starts (the static outlives the day's reload).
TEST_F(Aim, StartsWithNoBoundBox) {
  box("Old", Vec3(0, 1.6f, 2));
  *game::Raycasting::boxDataHolder = world().find("Old")->get<game::BoxDataHolder>();
  add_aim(Vec3(0, 1.6f, 0), true);
  step();
  EXPECT_EQ(game::Raycasting::boxDataHolder->get(), nullptr);
}

}  // namespace
}  // namespace playertest
