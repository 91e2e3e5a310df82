/*
 * Drives the tween service through a real engine, one fixed 10 ms tick at a time, and checks where
 * objects stand and which callbacks ran after a known number of frames. Durations therefore turn
 * into frame counts: 0.4 s is 40 ticks. Callbacks append names to a shared list, so their order is
 * checked together with their number. The cases cover the easing curves, overlapping moves,
 * targets destroyed in mid-tween, kills, callbacks that change other tweens, rotations, scene
 * changes and an engine that has no tween service.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "tests/support/LogCheckedTest.h"

using namespace plat;

namespace {
// In nanoseconds, the unit the engine's tick is given here.
constexpr std::int64_t kFrame = 10'000'000;  // 10 ms

// Starts a new move towards `goal` every frame, as the carry preview and the build ghost do.
class Chaser : public Component {
 public:
  PLAT_COMPONENT(Chaser)
  Vec3 goal{0, 0, 0};
  float seconds = 0.1f;
  // Nothing stops the earlier move, so several run on the same object at once: with 0.1 s each
  // lasts ten frames while a new one starts in every frame.
  void on_update() override { Tweens::current().move(object(), goal, seconds, Ease::Linear); }
};
PLAT_REFLECT(Chaser) { t.field("goal", &Chaser::goal); }

// Destroys an object in the late phase, after the tweens of the frame have run.
class LateDestroyer : public Service {
 public:
  Ref<GameObject> victim;
  void run(Phase p) override {
    // The service is run for other phases too, so the phase has to be checked. The test clears
    // victim afterwards, or destroy would be asked for again in later frames.
    if (p == Phase::Late && victim) destroy(victim.get());
  }
};

class TweenTest : public testsupport::LogCheckedTest {
 protected:
  // Runs after the members are built, so what the engine or the service logged while being set up
  // does not count against the test.
  void SetUp() override { Log::clear(); }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.tick(kFrame);
  }
  GameObject* make(const char* name, Vec3 pos = {0, 0, 0}) {
    GameObject* o = engine.world().create(name);
    o->transform().set_position(pos);
    return o;
  }
  Engine engine;
  // Must stay below engine: members are initialised in the order of declaration, and this one
  // calls engine.
  Tweens& tweens = engine.add_service<Tweens>();
  std::vector<std::string> calls;
};

void expect_near(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

// The four bounce samples lie on the four arcs of the curve, one on each. At 0.2 the first arc
// gives 7.5625 * 0.2 * 0.2 = 0.3025; at 0.5 the second gives 0.75 + 0.015625.
TEST(Ease, CurvesAtSamplePoints) {
  struct Case {
    Ease e;
    float t, want;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::InSine, 0.25f, 0.0761205f},    {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InOutSine, 0.5f, 0.5f},        {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::OutBounce, 0.8f, 0.94f},
      {Ease::OutBounce, 0.95f, 0.9845312f},
  };
  for (const auto& c : cases) EXPECT_NEAR(ease(c.e, c.t), c.want, 1e-5f) << ease_name(c.e) << " at " << c.t;
  // The ends are compared exactly, since a finished tween has to land on its goal and not close to
  // it. Times outside 0 to 1 are held at the nearer end.
  for (Ease e : {Ease::Linear, Ease::InSine, Ease::InOutSine, Ease::OutQuad, Ease::OutBounce}) {
    EXPECT_EQ(ease(e, 0.0f), 0.0f) << ease_name(e);
    EXPECT_EQ(ease(e, 1.0f), 1.0f) << ease_name(e);
    EXPECT_EQ(ease(e, -0.5f), 0.0f) << ease_name(e);
    EXPECT_EQ(ease(e, 7.0f), 1.0f) << ease_name(e);
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Ease, SceneDataNamesACurve) {
  // The codec's load takes a resolver, but a curve refers to no object, so this one just fails.
  struct NoRefsHere : RefResolver {
    Object* resolve(std::string_view, std::string& e) override {
      e = "none";
      return nullptr;
    }
  } r;
  Ease e = Ease::Linear;
  std::string err;
  EXPECT_TRUE(Codec<Ease>::load(e, Json("InOutSine"), r, err));
  EXPECT_EQ(e, Ease::InOutSine);
  // A curve may also be given by its number; 4 is OutBounce.
  EXPECT_TRUE(Codec<Ease>::load(e, Json(4), r, err));
  EXPECT_EQ(e, Ease::OutBounce);
  for (const Json& bad : {Json("Wobbly"), Json(9), Json(-1), Json(1.5), Json::array()}) {
    // Emptied for each bad value, so that a message left by the one before cannot satisfy the
    // check. The message has to name the valid curves, of which OutBounce stands as a sample.
    err.clear();
    EXPECT_FALSE(Codec<Ease>::load(e, bad, r, err)) << bad.dump();
    EXPECT_NE(err.find("OutBounce"), std::string::npos);
  }
  EXPECT_EQ(e, Ease::OutBounce);  // a bad value leaves the field alone
  EXPECT_EQ(Codec<Ease>::dump(Ease::OutQuad), Json("OutQuad"));
}

TEST_F(TweenTest, FirstUpdateAdvancesAFrameAndCompletionLandsExactlyOnTime) {
  GameObject* o = make("Item");
  auto h = tweens.local_move(*o, Vec3(4, 0, 0), 0.4f, Ease::Linear);
  h.on_complete([&] { calls.push_back("complete"); }).on_end([&] { calls.push_back("end"); });
  step();
  // One frame of 40 covers a fortieth of 4 units, which is 0.1: a new tween moves in the first
  // tick and does not wait for a second one.
  EXPECT_NEAR(o->transform().local_position().x, 0.1f, 1e-5f);
  // Makes 39 updates in all, one short of the end.
  step(38);
  EXPECT_TRUE(h.active());
  EXPECT_TRUE(calls.empty());
  step();  // the 40th update
  EXPECT_FALSE(h.active());
  // Exact equality: the last update has to set the goal itself, not a sum of small steps.
  EXPECT_EQ(o->transform().local_position(), Vec3(4, 0, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "end"}));
  step(5);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(tweens.running_count(), 0u);

  // No easing named: the default curve (out-quad is 0.75 of the way at half time).
  GameObject* d = make("Default");
  tweens.move(*d, Vec3(0, 8, 0), 0.4f);
  // Half of the 40 frames, so 0.75 of 8 units is 6.
  step(20);
  EXPECT_NEAR(d->transform().position().y, 6.0f, 1e-4f);

  // A zero (or broken) duration completes on the first update.
  for (float secs : {0.0f, -1.0f, std::nanf("")}) {
    GameObject* z = make("Zero");
    bool done = false;
    tweens.scale(*z, Vec3(2, 2, 2), secs).on_complete([&] { done = true; });
    step();
    EXPECT_TRUE(done) << secs;
    EXPECT_EQ(z->transform().local_scale(), Vec3(2, 2, 2));
  }
}

TEST_F(TweenTest, MoveRestartedEveryFrameConverges) {
  GameObject* o = make("Preview");
  Chaser* c = o->add<Chaser>();
  c->goal = Vec3(10, 0, 0);
  // The component's update comes before the tweens of the same frame, so the move it starts
  // already advances in this tick.
  step();  // the first move: a tenth of the way at once
  EXPECT_NEAR(o->transform().position().x, 1.0f, 1e-4f);
  step(98);
  expect_near(o->transform().position(), Vec3(10, 0, 0), 1e-3f);
  c->goal = Vec3(10, 0, -6);  // a new aim point
  step(100);
  expect_near(o->transform().position(), Vec3(10, 0, -6), 1e-3f);
  // A move lasts ten frames and one starts per frame, so about ten are alive; a count that kept
  // growing would mean finished moves stay in the list.
  EXPECT_LE(tweens.running_count(), 11u);  // finished moves are dropped

  // A slower, eased move (the ghost: 0.2 s in-out sine) converges as well.
  GameObject* g = make("Ghost", Vec3(3, 0, 3));
  Chaser* gc = g->add<Chaser>();
  gc->goal = Vec3(-2, 0, 5);
  gc->seconds = 0.2f;
  step(300);
  expect_near(g->transform().position(), Vec3(-2, 0, 5), 1e-3f);
}

TEST_F(TweenTest, DestroyedTargetStopsWithoutCompletionButEnds) {
  GameObject* a = make("Box");
  GameObject* parent = make("Unit");
  GameObject* child = make("Shelf");
  child->set_parent(parent);
  GameObject* other = make("Other");
  GameObject* late = make("Late");
  GameObject* owner = make("Owner");
  // Copies the name into the callback, because the callback runs long after the argument is gone.
  auto log = [&](std::string s) { return [this, s] { calls.push_back(s); }; };
  tweens.scale(*a, Vec3(0, 0, 0), 0.6f, Ease::OutBounce).on_complete(log("a complete")).on_end(log("a end"));
  tweens.local_rotate(*child, Vec3(0, 90, 0), 0.5f)
      .on_complete(log("child complete"))
      .on_end(log("child end"));
  // The second argument ties the completion callback to owner, not to the object that moves. Owner
  // is destroyed below, so the move still arrives but this callback is skipped.
  tweens.move(*other, Vec3(1, 0, 0), 0.3f)
      .on_complete(log("owned complete"), owner)
      .on_end(log("other end"));  // unowned: runs whoever is gone
  tweens.move(*late, Vec3(0, 0, 9), 1.0f).on_complete(log("late complete")).on_end(log("late end"));
  step(10);
  // Ten of 60 frames into the shrink, so the scale is still well above zero; the check further
  // down shows that it was stopped on the way.
  const Vec3 scale_then = a->transform().local_scale();

  destroy(a);       // pending until the end of the frame: the tween stops now, in the next tween phase
  destroy(parent);  // the child goes with its parent
  destroy(owner);
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a end", "child end"}));

  auto& ld = engine.add_service<LateDestroyer>();
  ld.victim = late;  // destroyed after this frame's tweens: it ends at the end of the same frame
  step();
  EXPECT_EQ(calls.back(), "late end");
  ld.victim = nullptr;
  // The move of Other has had 12 of its 30 frames, so it finishes well within these 40.
  step(40);
  EXPECT_EQ(calls, (std::vector<std::string>{"a end", "child end", "late end", "other end"}));
  EXPECT_NE(scale_then, Vec3(0, 0, 0));
  EXPECT_EQ(other->transform().position(), Vec3(1, 0, 0));
  EXPECT_EQ(tweens.running_count(), 0u);
}

TEST_F(TweenTest, KillByHandleAndByTarget) {
  GameObject* a = make("A");
  GameObject* b = make("B");
  auto move = tweens.move(*a, Vec3(10, 0, 0), 1.0f, Ease::Linear);
  move.on_complete([&] { calls.push_back("move complete"); }).on_end([&] { calls.push_back("move end"); });
  tweens.local_rotate(*a, Vec3(0, 90, 0), 1.0f).on_end([&] { calls.push_back("turn end"); });
  auto bmove = tweens.move(*b, Vec3(0, 5, 0), 0.2f);
  // Ten of 100 linear frames take A one unit along its way to 10.
  step(10);
  move.kill();
  EXPECT_EQ(calls, (std::vector<std::string>{"move end"}));  // at once, no completion
  EXPECT_FALSE(move.active());
  const float stood = a->transform().position().x;
  EXPECT_NEAR(stood, 1.0f, 1e-4f);
  move.kill();  // a second kill does nothing
  // Counts the tweens it ended: the turn is left, as the move was already killed by its handle.
  EXPECT_EQ(tweens.kill(*a), 1u);
  EXPECT_EQ(calls, (std::vector<std::string>{"move end", "turn end"}));
  step(20);
  EXPECT_EQ(a->transform().position().x, stood);
  EXPECT_EQ(b->transform().position(), Vec3(0, 5, 0));  // another object's tween was not touched
  EXPECT_FALSE(bmove.active());
  // Its tween ended by itself at frame 20, so nothing is left to kill.
  EXPECT_EQ(tweens.kill(*b), 0u);
}

TEST_F(TweenTest, CallbacksMayDestroyKillAndStartTweens) {
  GameObject* a = make("A");
  GameObject* b = make("B");
  GameObject* c = make("C");
  GameObject* d = make("D");
  auto dturn = tweens.local_rotate(*d, Vec3(0, 45, 0), 1.0f);
  dturn.on_end([&] { calls.push_back("d end"); });
  // Declared outside the callback that fills it. The callbacks capture by reference, so the
  // handles and the list must live until the last step.
  TweenHandle chained;
  auto ah = tweens.move(*a, Vec3(1, 0, 0), 0.1f);
  ah.on_complete([&] {
    calls.push_back("a complete");
    destroy(a);
    destroy(b);
    dturn.kill();
    ah.kill();  // already finished: nothing
    chained = tweens.scale(*c, Vec3(3, 3, 3), 0.1f, Ease::Linear);
    chained.on_complete([&] { calls.push_back("c complete"); });
  });
  tweens.move(*b, Vec3(2, 0, 0), 0.1f).on_complete([&] { calls.push_back("b complete"); });
  step(10);  // both complete in this frame; a's callback destroys b, which had already arrived
  // The kill inside A's callback runs D's end callback at once, which puts it before B's
  // completion. B still completes although A's callback has just asked for its destruction.
  EXPECT_EQ(calls, (std::vector<std::string>{"a complete", "d end", "b complete"}));
  EXPECT_EQ(c->transform().local_scale(), Vec3(1, 1, 1));  // the new tween waits for the next frame
  step();
  // One of ten linear frames from 1 to 3 adds 0.2.
  EXPECT_NEAR(c->transform().local_scale().x, 1.2f, 1e-5f);
  step(9);
  EXPECT_EQ(calls.back(), "c complete");
  EXPECT_EQ(engine.world().find("A"), nullptr);
}

TEST_F(TweenTest, RotationsTakeTheShortWayPerAxisAndMayPass360) {
  // The register camera: its stored rotation reads back normalised into [0, 360).
  GameObject* cam = make("Camera");
  cam->transform().set_local_euler(Vec3(15.533f, -83.275f, -0.28f));
  // -83.275 reads back as 276.725. Blending from there straight to -83.333 would turn the camera
  // by about 360 degrees, where the short way is 0.058.
  EXPECT_GT(cam->transform().local_euler().y, 270.0f);
  const Quat start = cam->transform().local_rotation();
  const Quat goal = euler(Vec3(26.245f, -83.333f, -0.301f));
  tweens.local_rotate(*cam, Vec3(26.245f, -83.333f, -0.301f), 1.0f);
  // Start and goal lie close together, so a turn the long way round would push one of the two
  // angles far above the limit in some frame, even though the end position looks right.
  float worst = 0;
  for (int i = 0; i < 100; ++i) {
    step();
    worst = std::max(worst, angle_between(cam->transform().local_rotation(), start));
    worst = std::max(worst, angle_between(cam->transform().local_rotation(), goal));
  }
  EXPECT_LT(worst, 20.0f);
  EXPECT_LT(angle_between(cam->transform().local_rotation(), goal), 0.01f);

  struct Case {
    Vec3 from, to, half;  // `half`: the Euler reading halfway through a linear turn
  };
  // A goal of 450 is the same as 90, so halfway is 45. A half turn has no shorter side and keeps
  // the direction asked for: 0 to -180 passes 270, and 180 to 0 passes 90.
  const Case cases[] = {
      {{0, 0, 0}, {0, 90, 0}, {0, 45, 0}},     {{0, 0, 0}, {0, -90, 0}, {0, 315, 0}},
      {{0, 0, 0}, {0, -180, 0}, {0, 270, 0}},  {{0, 270, 0}, {0, 360, 0}, {0, 315, 0}},
      {{0, 0, 0}, {0, 450, 0}, {0, 45, 0}},    {{0, 180, 0}, {0, 0, 0}, {0, 90, 0}},
      {{10, 350, 0}, {20, 10, 0}, {15, 0, 0}},
  };
  for (const auto& c : cases) {
    GameObject* o = make("Sign");
    o->transform().set_local_euler(c.from);
    tweens.local_rotate(*o, c.to, 0.4f, Ease::Linear);
    step(20);
    const Quat want_half = euler(c.half);
    EXPECT_LT(angle_between(o->transform().local_rotation(), want_half), 0.01f) << c.to.y;
    step(20);
    EXPECT_LT(angle_between(o->transform().local_rotation(), euler(c.to)), 0.001f) << c.to.y;
  }

  // The build ghost: four quarter turns the same way, each from the angle read at its start.
  GameObject* ghost = make("Ghost");
  ghost->transform().set_euler_angles(Vec3(0, 30, 0));
  const Quat ghost_start = ghost->transform().rotation();
  // The goal angles run 120, 210, 300 and 390, and the last is the 30 it began with. A quarter
  // turn is below half a turn, so the short way is also the way asked for.
  for (int turn = 0; turn < 4; ++turn) {
    tweens.rotate(*ghost, ghost->transform().euler_angles() + Vec3(0, 90, 0), 0.5f);
    step(50);
  }
  EXPECT_LT(angle_between(ghost->transform().rotation(), ghost_start), 0.01f);

  // A world rotation under a turned parent ends at the world angles asked for.
  GameObject* door_frame = make("Frame");
  door_frame->transform().set_euler_angles(Vec3(0, 60, 0));
  GameObject* door = make("Door");
  door->set_parent(door_frame);
  // The goal is a world angle: under a parent turned by 60 the door's own angle has to end at -90.
  tweens.rotate(*door, Vec3(0, -30, 0), 0.4f, Ease::Linear);
  step(40);
  EXPECT_LT(angle_between(door->transform().rotation(), euler(Vec3(0, -30, 0))), 0.001f);
}

TEST_F(TweenTest, InterfaceScaleThroughGetterAndSetter) {
  struct Rect {
    Vec3 scale{0.2f, 0.2f, 1};
  };
  GameObject* panel = make("Panel");
  Rect rect;
  // Getter and setter refer to the local rect, which must outlive the tweens; the panel is passed
  // as the object whose destruction ends them.
  auto get = [&] { return rect.scale; };
  auto set = [&](const Vec3& v) { rect.scale = v; };
  bool grown = false;
  tweens.rect_scale(*panel, get, set, Vec3(1, 1, 1), 0.5f, Ease::Linear).on_complete([&] { grown = true; });
  // 25 of 50 frames: halfway from 0.2 to 1 is 0.6.
  step(25);
  expect_near(rect.scale, Vec3(0.6f, 0.6f, 1));
  step(25);
  EXPECT_TRUE(grown);
  EXPECT_EQ(rect.scale, Vec3(1, 1, 1));

  // Its object destroyed, the setter is not called again.
  tweens.rect_scale(*panel, get, set, Vec3(0, 0, 1), 0.6f).on_end([&] { calls.push_back("end"); });
  step(3);
  destroy(panel);
  step();
  // Read after the frame in which the tween ended. The 60 frames that follow would cover its full
  // 0.6 s, so a setter still being called would change the value.
  const Vec3 left = rect.scale;
  step(60);
  EXPECT_EQ(rect.scale, left);
  EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
}

TEST_F(TweenTest, SceneUnloadEndsEveryTween) {
  engine.scenes().register_scene("Store", [](World& w, std::string&) {
    w.create("Sign");
    return true;
  });
  engine.scenes().register_scene("Blank", [](World&, std::string&) { return true; });
  ASSERT_TRUE(engine.scenes().switch_now(engine.world(), "Store"));
  step();
  GameObject* sign = engine.world().find("Sign");
  ASSERT_NE(sign, nullptr);
  tweens.local_rotate(*sign, Vec3(0, -180, 0), 0.4f, Ease::Linear)
      .on_complete([&] { calls.push_back("complete"); })
      .on_end([&] { calls.push_back("end"); });
  step(5);
  // The change of scene is carried out by the following tick. The turn is then far from its 40
  // frames, so it ends without completing.
  engine.scenes().load("Blank");
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
  EXPECT_EQ(tweens.running_count(), 0u);
}

// Uses no fixture, since that one adds the service and fails on unexpected errors; the log is
// cleared by hand before and after instead.
TEST(TweenService, MissingServiceIsReportedNotCrashed) {
  Log::clear();
  Engine engine;  // no tween service added
  GameObject* o = engine.world().create("Lonely");
  auto h = Tweens::current().move(*o, Vec3(1, 1, 1), 0.1f);
  EXPECT_FALSE(h.active());
  // An inactive handle must still accept callbacks and a kill, so that callers can chain without
  // checking it.
  h.on_complete([] {}).kill();
  engine.tick(kFrame);
  // One message for the whole sequence: the calls on the dead handle and the tick add none.
  EXPECT_EQ(Log::count_containing("no tween service"), 1u);
  Log::clear();
}
