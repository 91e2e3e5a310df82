// Scripted keys, axes and taps as the game reads them, frame by frame.
#include <vector>

#include "platform/render/Camera.h"
#include "platform/ui/LookPad.h"
#include "tests/ui/UiFixture.h"

namespace inputtest {
namespace {

using namespace plat;
using uitest::UiTest;

// What the game would read in its update of each frame.
struct Reading {
  bool down, held, up;
  float horizontal, mouse_x;
};

class Recorder : public Service {
 public:
  void run(Phase p) override {
    // Other phases are skipped, so each frame adds one reading and frames[i] belongs to frame i +
    // 1.
    if (p != Phase::Update) return;
    Input& in = Input::current();
    // Read twice: key_down stays true for the whole frame however often it is read.
    in.key_down("Space");
    // The three spellings of one key also show that case doesn't matter for any of the three
    // queries.
    frames.push_back(Reading{in.key_down("Space"), in.key("space"), in.key_up("SPACE"), in.axis("Horizontal"),
                             in.axis("Mouse X")});
  }
  std::vector<Reading> frames;
};

class InputTest : public UiTest {
 public:
  // The base fixture is built first, so engine_ is already there to take the service; rec only
  // refers to it.
  InputTest() : rec(engine_.add_service<Recorder>()) {}
  Recorder& rec;
};

// A step is 0.01 s, so at(0.04) acts in frame 4. The calls are not in time order: the script goes
// by their times, and registration order matters only within a frame, as with the two Horizontal
// values.
TEST_F(InputTest, KeysAndAxesFollowTheScriptFrameByFrame) {
  script_->at(0.02, [](ScriptedInput& s) { s.key_press("Space"); });             // frame 2
  script_->at(0.04, [](ScriptedInput& s) { s.key_down("Space"); });              // frame 4, held
  script_->at(0.06, [](ScriptedInput& s) { s.key_up("Space"); });                // frame 6
  script_->at(0.03, [](ScriptedInput& s) { s.hold_axis("Horizontal", 0.5f); });  // frames 3..4
  script_->at(0.05, [](ScriptedInput& s) { s.hold_axis("Horizontal", 0); });
  script_->at(0.04, [](ScriptedInput& s) { s.hold_axis("Mouse X", 2); });         // a delta each frame
  script_->at(0.04, [](ScriptedInput& s) { s.hold_axis("Horizontal", 0.75f); });  // the same frame: last wins
  script_->at(0.05, [](ScriptedInput& s) { s.hold_axis("Mouse X", 0); });
  step(7);
  struct Row {
    bool down, held, up;
    float h, mx;
  };
  const Row expect[] = {
      {false, false, false, 0, 0},    // 1
      {true, true, false, 0, 0},      // 2: pressed for one frame
      {false, false, true, 0.5f, 0},  // 3: released
      {true, true, false, 0.75f, 2},  // 4: pressed and held
      {false, true, false, 0, 0},     // 5
      {false, false, true, 0, 0},     // 6
      {false, false, false, 0, 0},    // 7
  };
  // Stops here on a wrong count, as the loop below indexes all seven readings.
  ASSERT_EQ(rec.frames.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(rec.frames[i].down, expect[i].down);
    EXPECT_EQ(rec.frames[i].held, expect[i].held);
    EXPECT_EQ(rec.frames[i].up, expect[i].up);
    // Exact comparison works because 0.5, 0.75 and 2 have exact float values and reach the game
    // unscaled.
    EXPECT_EQ(rec.frames[i].horizontal, expect[i].h);
    EXPECT_EQ(rec.frames[i].mouse_x, expect[i].mx);
  }
}

TEST_F(InputTest, KeyNamesIgnoreCaseAndBlanks) {
  script_->key_down("LeftShift");
  step();
  // Underscores are ignored as well as blanks, but the side still counts. A frame's key state can
  // be read until the next step.
  EXPECT_TRUE(Input::current().key_down("Left Shift"));
  EXPECT_TRUE(Input::current().key("left_shift"));
  EXPECT_FALSE(Input::current().key("Right Shift"));
  EXPECT_EQ(Input::current().axis("No Such Axis"), 0.0f);
}

// Two sources at 1 add up to 2, which reads as 1; a lone -0.7 is inside the range and comes
// through unchanged.
TEST_F(InputTest, MovementAxesStayWithinOneWhenSourcesAddUp) {
  script_->hold_axis("Horizontal", 1);
  script_->hold_axis("Vertical", -0.7f);
  input_->add_source<ScriptedInput>().hold_axis("Horizontal", 1);  // the keyboard and the stick together
  step();
  EXPECT_EQ(Input::current().axis("Horizontal"), 1.0f);
  EXPECT_EQ(Input::current().axis("Vertical"), -0.7f);
}

// The press is made outside any frame, so it has to wait for the next Update to be seen as down;
// the release likewise.
TEST_F(InputTest, AKeyPressedBetweenFramesIsNotLost) {
  input_->press_key("Space");  // e.g. from a click made by a test between frames
  step();
  EXPECT_TRUE(rec.frames.back().down);
  input_->release_key("Space");
  step();
  EXPECT_TRUE(rec.frames.back().up);
}

class TapTest : public InputTest {
 public:
  TapTest() {
    GameObject* cam = world().create("RegisterCamera");
    cam->add<Camera>();
    // finger_tap is static and outlives the fixture, while the receiver captures this. The token
    // is kept so that the destructor can unsubscribe it.
    sub = Input::finger_tap.add([this](const FingerTap& t) { taps.push_back(t); });
    hud = canvas("HUD");
  }
  ~TapTest() override { Input::finger_tap.remove(sub); }
  std::vector<FingerTap> taps;
  Event<const FingerTap&>::Token sub;
  GameObject* hud;
};

TEST_F(TapTest, AQuickTouchOnTheWorldIsATapWithTheCameraRay) {
  script_->tap({640, 360});
  step();
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].screen_point, Vec2(640, 360));
  ASSERT_TRUE(taps[0].has_ray);
  // The tap is at the middle of the view, so the ray runs straight along the unrotated camera's
  // +z.
  EXPECT_NEAR(taps[0].ray.direction.z, 1.0f, 1e-6f);

  Ray r{{1, 2, 3}, {0, -1, 0}};
  script_->tap_ray(r);
  step();
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[1].ray.origin, r.origin);
}

TEST_F(TapTest, OnlyShortStillTouchesOnTheWorldOrTheLookPadAreTaps) {
  int clicks = 0;
  button("Leave", hud, 0, 0, 200, 100, &clicks);
  // The pad covers x from 640 to 1280, so the touches at x = 300 miss both it and the 200 x 100
  // button.
  image("LookArea", hud, 640, 0, 640, 720)->object().add<LookPad>();
  struct Row {
    const char* name;
    Vec2 from, to;
    double seconds;
    bool tap;
  };
  const Row rows[] = {
      {"quick touch on the world", {300, 500}, {300, 500}, 0.1, true},
      {"on a button: the interface's, not the world's", {100, 50}, {100, 50}, 0.0, false},
      {"on the look pad", {900, 500}, {905, 503}, 0.05, true},
      {"held too long", {300, 500}, {300, 500}, 0.5, false},
      {"moved too far", {300, 500}, {340, 500}, 0.1, false},
  };
  // Script times are absolute. Each touch starts at t, with a 0.1 s gap after the last one ends.
  double t = 0.1;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    taps.clear();
    script_->drag(2, r.from, r.to, t, r.seconds);
    t += r.seconds + 0.1;
    // Runs past the end of the touch: 0.1 s held gives 21 frames, from 0 to 0.21, for a touch from
    // 0.1 to 0.2. The extra frame makes up for the cast rounding down.
    step(static_cast<int>((r.seconds + 0.1) * 100) + 1);
    EXPECT_EQ(taps.size(), r.tap ? 1u : 0u);
  }
  // Only the second row touches the button, and that touch clicks it instead of becoming a tap.
  EXPECT_EQ(clicks, 1);

  // Without a camera a tap still arrives, without a ray.
  world().find("RegisterCamera")->set_active(false);
  taps.clear();
  script_->tap({300, 500});
  step();
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_FALSE(taps[0].has_ray);
}

TEST_F(TapTest, EveryReceiverGetsTheTapInTurnAndNewOnesWaitForTheNext) {
  std::vector<int> order;
  Event<const FingerTap&>::Token later = 0;
  // This receiver subscribes another while the event is being sent. The first tap therefore gives
  // 1, 2 and the second 1, 2, 3; the check on later keeps it from subscribing twice.
  auto a = Input::finger_tap.add([&](const FingerTap&) {
    order.push_back(1);
    // A "Dollar" tap that creates a money piece whose receiver subscribes at once.
    if (!later) later = Input::finger_tap.add([&](const FingerTap&) { order.push_back(3); });
  });
  auto b = Input::finger_tap.add([&](const FingerTap&) { order.push_back(2); });
  script_->tap({300, 500});
  step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  script_->tap({300, 500});
  step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 3}));
  // The receivers refer to locals of this test, so they must go before it returns. The checks
  // above are EXPECT, not ASSERT, so a failed one still gets here.
  Input::finger_tap.remove(a);
  Input::finger_tap.remove(b);
  Input::finger_tap.remove(later);
}

}  // namespace
}  // namespace inputtest
