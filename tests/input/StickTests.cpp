// The on-screen stick, look pad and keys feeding the axes and keys the player controller reads.
#include "platform/ui/KeyButton.h"
#include "platform/ui/LookPad.h"
#include "platform/ui/OnScreenStick.h"
#include "tests/ui/UiFixture.h"

namespace inputtest {
namespace {

using namespace plat;
using uitest::UiTest;

class PadTest : public UiTest {
 public:
  PadTest() {
    pad = canvas("OnscreenPad");
    GameObject* s = rect("Stick", pad, 100, 400, 200, 200);  // centre (200, 500), radius 100
    s->add<Image>();
    stick = s->add<OnScreenStick>();
    GameObject* k = rect("Knob", s, 0, 0, 60, 60);
    k->get<RectTransform>()->anchor_min = k->get<RectTransform>()->anchor_max = Vec2(0.5f, 0.5f);
    stick->knob = k->get<RectTransform>();
    GameObject* l = rect("LookArea", pad, 640, 0, 640, 720);
    l->add<Image>();
    look = l->add<LookPad>();
    GameObject* j = rect("Jump", pad, 1100, 600, 100, 100);
    j->add<Image>();
    j->add<KeyButton>()->key = "Space";
  }
  float axis(const char* n) { return Input::current().axis(n); }
  GameObject* pad;
  OnScreenStick* stick;
  LookPad* look;
};

TEST_F(PadTest, TheStickFeedsTheMovementAxesWhileHeld) {
  struct Row {
    Vec2 finger;
    float h, v;
  };
  const Row rows[] = {
      {{300, 500}, 1, 0},     // right edge
      {{200, 450}, 0, 0.5f},  // up is positive
      {{500, 500}, 1, 0},     // beyond the edge: still 1
      {{200 - 60, 500 + 80}, -0.6f, -0.8f},
  };
  script_->pointer_down(1, {200, 500});
  for (const Row& r : rows) {
    script_->pointer_move(1, r.finger);
    step();
    EXPECT_NEAR(axis("Horizontal"), r.h, 1e-6f);
    EXPECT_NEAR(axis("Vertical"), r.v, 1e-6f);
  }
  EXPECT_NEAR(stick->knob->anchored_position.x, -60, 1e-4f);
  step();  // held still: the stick keeps its deflection
  EXPECT_NEAR(axis("Vertical"), -0.8f, 1e-6f);
  script_->pointer_up(1, {140, 580});
  step();
  EXPECT_EQ(axis("Horizontal"), 0.0f);
  EXPECT_EQ(axis("Vertical"), 0.0f);
  EXPECT_EQ(stick->knob->anchored_position, Vec2(0, 0));
}

TEST_F(PadTest, HidingTheStickReleasesTheTouchAndZeroesItsAxes) {
  script_->pointer_down(1, {200, 500});
  script_->pointer_move(1, {300, 500});
  step();
  ASSERT_EQ(axis("Horizontal"), 1.0f);
  stick->object().set_active(false);  // entering cashier mode hides the stick
  step();
  EXPECT_EQ(axis("Horizontal"), 0.0f);
  stick->object().set_active(true);
  script_->pointer_move(1, {300, 450});  // the same finger, still down
  step();
  EXPECT_EQ(axis("Horizontal"), 0.0f);
  EXPECT_EQ(axis("Vertical"), 0.0f);
}

TEST_F(PadTest, TheLookPadGivesThisFramesMovementAndZeroAtRest) {
  script_->drag(2, {800, 300}, {850, 250}, 0.01, 0.05, false);  // 10 right and 10 up per frame
  step(1);
  EXPECT_EQ(axis("Mouse X"), 0.0f);  // the frame it goes down
  step(5);
  EXPECT_FLOAT_EQ(axis("Mouse X"), 1.0f);
  EXPECT_FLOAT_EQ(axis("Mouse Y"), 1.0f);
  step();  // the finger rests
  EXPECT_EQ(axis("Mouse X"), 0.0f);
  EXPECT_EQ(axis("Mouse Y"), 0.0f);
  look->sensitivity = 0.5f;
  script_->pointer_move(2, {840, 250});
  step();
  EXPECT_FLOAT_EQ(axis("Mouse X"), -5.0f);
  pad->set_active(false);  // panels hide the whole pad
  script_->pointer_move(2, {900, 250});
  step();
  EXPECT_EQ(axis("Mouse X"), 0.0f);
}

TEST_F(PadTest, OnScreenKeysGoDownForOneFrameAndUpWhenLetGo) {
  script_->pointer_down(3, {1150, 650});
  step();
  EXPECT_TRUE(Input::current().key_down("Space"));
  step();
  EXPECT_FALSE(Input::current().key_down("Space"));
  EXPECT_TRUE(Input::current().key("Space"));
  script_->pointer_up(3, {1150, 650});
  step();
  EXPECT_TRUE(Input::current().key_up("Space"));
  EXPECT_FALSE(Input::current().key("Space"));
}

}  // namespace
}  // namespace inputtest
