// The hit rule, exercised the two ways a click can happen: Ui::click (tests, scripts) and a
// finger going down and up through the input service. Both must agree in every case.
#include <functional>

#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace uitest {
namespace {

using namespace plat;

// The target button always sits at (100, 100) 200 x 100 on the first canvas; its centre is (200, 150).
const Vec2 kCentre(200, 150);

// One situation around the target button. setup runs once the HUD canvas and the button exist and
// may add to or change them; clicks is the answer expected from both ways of clicking.
struct Case {
  const char* name;
  std::function<void(UiTest&, GameObject* hud, Button* target)> setup;
  bool clicks;
};

using HitTest = UiTest;

const Case kCases[] = {
    {"plain button", [](UiTest&, GameObject*, Button*) {}, true},
    {"full-screen blocker on a canvas in front",
     [](UiTest& t, GameObject*, Button*) {
       auto* top = t.canvas("Top", 10);
       // Fully transparent, yet it takes the press: alpha plays no part in the hit rule,
       // raycast_target does.
       t.image("Blocker", top, 0, 0, 1280, 720)->color = Color{0, 0, 0, 0};
     },
     false},
    {"blocker that is not a raycast target",
     [](UiTest& t, GameObject*, Button*) {
       auto* top = t.canvas("Top", 10);
       t.image("Blocker", top, 0, 0, 1280, 720)->raycast_target = false;
     },
     true},
    {"hidden blocker",
     [](UiTest& t, GameObject*, Button*) {
       auto* top = t.canvas("Top", 10);
       t.image("Blocker", top, 0, 0, 1280, 720)->object().set_active(false);
     },
     true},
    {"blocker switched off as a component",
     [](UiTest& t, GameObject*, Button*) {
       auto* top = t.canvas("Top", 10);
       t.image("Blocker", top, 0, 0, 1280, 720)->set_enabled(false);
     },
     true},
    {"blocker on a canvas behind, created later",
     [](UiTest& t, GameObject*, Button*) {
       // Created after the HUD, but -5 sorts below the HUD's 0, so sort order outranks creation
       // order.
       auto* back = t.canvas("Back", -5);
       t.image("Blocker", back, 0, 0, 1280, 720);
     },
     true},
    {"later sibling over it",
     [](UiTest& t, GameObject* hud, Button*) { t.image("Cover", hud, 150, 120, 100, 60); }, false},
    {"not interactable", [](UiTest&, GameObject*, Button* b) { b->interactable = false; }, false},
    {"hidden button", [](UiTest&, GameObject*, Button* b) { b->object().set_active(false); }, false},
    {"hidden parent canvas", [](UiTest&, GameObject* hud, Button*) { hud->set_active(false); }, false},
    {"button component switched off", [](UiTest&, GameObject*, Button* b) { b->set_enabled(false); }, false},
    {"label child (not a raycast target) over it",
     [](UiTest& t, GameObject*, Button* b) {
       t.rect("Label", &b->object(), 0, 0, 200, 100)->add<Text>()->text = "MOVE";
     },
     true},
    {"icon child (a raycast target) passes the press to the button",
     [](UiTest& t, GameObject*, Button* b) { t.image("Icon", &b->object(), 50, 25, 100, 50); }, true},
    {"shrunk to zero by a scale tween",
     [](UiTest&, GameObject*, Button* b) {
       // The pivot is the top left, so the button shrinks to a point at (100, 100) and no longer
       // covers (200, 150).
       b->get<RectTransform>()->set_scale({0, 0});
     },
     false},
    {"scrolled out of a masked viewport",
     [](UiTest& t, GameObject* hud, Button* b) {
       GameObject* view = t.rect("Viewport", hud, 0, 300, 400, 300);
       view->add<RectMask>();
       b->object().set_parent(view, false);  // now at (100, 400) on screen; the mask cuts the old spot
       // 300 - 200 puts the button's top back at y = 100, so kCentre lies in its rectangle again;
       // the mask, which starts at y = 300, is what stops the press.
       b->get<RectTransform>()->anchored_position = {100, -200};
     },
     false},
};

TEST_F(HitTest, ClickAndTouchFollowTheSameRule) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's canvases; a blocker left over would cover the next target.
    world().unload_scene();
    int by_click = 0, by_touch = 0;
    GameObject* hud = canvas("HUD");
    Button* target = button("Target", hud, 100, 100, 200, 100);
    c.setup(*this, hud, target);
    // The listener holds a reference to this pointer, so pointing it elsewhere sends later clicks
    // to the other count.
    int* counter = &by_click;
    target->on_click.add_listener([&counter] { ++*counter; });

    EXPECT_EQ(ui_->click(*target), c.clicks);
    // Ui::click has to call the listener before it returns: a late call would land in by_touch and
    // make it 2.
    counter = &by_touch;
    script_->tap(kCentre, 3);
    // The scripted tap takes effect when the engine ticks; one frame handles both its press and
    // its release.
    step();
    EXPECT_EQ(by_click, c.clicks ? 1 : 0);
    EXPECT_EQ(by_touch, c.clicks ? 1 : 0);
  }
}

TEST_F(HitTest, PressAndReleaseMustBothBeOnTheButton) {
  int clicks = 0;
  GameObject* hud = canvas("HUD");
  button("A", hud, 0, 0, 100, 100, &clicks);
  button("B", hud, 200, 0, 100, 100);
  script_->pointer_down(1, {50, 50});
  script_->pointer_up(1, {250, 50});  // released over another button
  step();
  EXPECT_EQ(clicks, 0);
  // A slide of 10 pixels each way that stays inside A still counts as a click.
  script_->pointer_down(1, {50, 50});
  script_->pointer_move(1, {60, 60});
  script_->pointer_up(1, {60, 60});
  step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, ReferenceHeightScalesTheLayoutToTheScreen) {
  GameObject* c = canvas("HUD");
  // 720 / 360 gives a scale of 2, so (10, 10) 50 x 20 becomes (20, 20) 100 x 40.
  c->get<Canvas>()->reference_height = 360;  // designed for 640 x 360, shown at 1280 x 720
  int clicks = 0;
  Button* b = button("B", c, 10, 10, 50, 20, &clicks);
  EXPECT_EQ(b->get<RectTransform>()->screen_rect(), (Rect{20, 20, 100, 40}));
  // Inside the scaled rectangle but outside the unscaled one, which ends at (60, 30), so hits must
  // use the scaled layout too.
  script_->tap({115, 55});
  step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, WorldSpaceCanvasesTakeNoPointer) {
  GameObject* label = canvas("PriceTag");
  label->get<Canvas>()->render_mode = RenderMode::World;
  Button* b = button("B", label, -50, -50, 100, 100);
  // Refused because of the render mode: nothing covers the button or switches it off.
  EXPECT_FALSE(ui_->click(*b));
  EXPECT_EQ(ui_->hit_test({640, 360}), nullptr);
}

}  // namespace
}  // namespace uitest
