#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/Animators.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/support/LogCheckedTest.h"

using namespace plat;

namespace {
constexpr std::int64_t kFrame = 10'000'000;  // 10 ms

// Receives animation events and notes the frame of each.
class EventReceiver : public Component {
 public:
  PLAT_COMPONENT(EventReceiver)
  std::vector<std::string> got;
  bool destroy_on_shoot = false;
  void Shoot() {
    got.push_back("Shoot@" + std::to_string(Engine::current().clock().frame()));
    if (destroy_on_shoot) destroy(&object());
  }
  void Count(int n) {
    got.push_back("Count" + std::to_string(n) + "@" + std::to_string(Engine::current().clock().frame()));
  }
};
PLAT_REFLECT(EventReceiver) {
  t.method("Shoot", &EventReceiver::Shoot).method("Count", &EventReceiver::Count);
}

AnimState state(std::string name, float length, bool loop = false, std::vector<AnimEvent> events = {}) {
  AnimState s;
  s.name = std::move(name);
  s.length = length;
  s.loop = loop;
  s.events = std::move(events);
  return s;
}
AnimEvent event(float time, std::string method, int arg = 0) {
  AnimEvent e;
  e.time = time;
  e.method = std::move(method);
  e.intArg = arg;
  return e;
}

class AnimTest : public testsupport::LogCheckedTest {
 protected:
  void SetUp() override { Log::clear(); }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.tick(kFrame);
  }
  // An animator set up as scene data would be, then shown.
  Animator* make_customer() {
    GameObject* o = engine.world().create("Customer");
    o->set_active(false);
    Animator* a = o->add<Animator>();
    a->states = {state("Movement", 1.0f, true), state("HipWait", 2.0f, true), state("LowPick", 1.2f)};
    a->layers = {1.0f, 0.0f};
    a->floats = {"Speed"};
    a->bools = {"Sitting"};
    a->triggers = {"Wave"};
    o->set_active(true);
    return a;
  }
  // Expects exactly one logged error containing `part`, then forgets it.
  void expect_one_error(const char* part) {
    EXPECT_EQ(Log::count_containing(part), 1u) << part;
    EXPECT_EQ(Log::error_count(), 1u) << part;
    Log::clear();
  }
  Engine engine;
  Animators& service = engine.add_service<Animators>();
};
}  // namespace

TEST_F(AnimTest, StatesPlayAndCrossFadeByName) {
  Animator* a = make_customer();
  EXPECT_EQ(a->current_state(), "Movement");  // the first state is the default
  a->play("HipWait");
  EXPECT_EQ(a->current_state(), "HipWait");
  EXPECT_FALSE(a->in_transition());
  step(30);
  EXPECT_NEAR(a->state_time(), 0.3f, 1e-6f);

  a->cross_fade("LowPick", 0.1f);
  EXPECT_EQ(a->current_state(), "LowPick");  // readable at once
  EXPECT_TRUE(a->in_transition());
  EXPECT_EQ(a->previous_state(), "HipWait");
  step(9);
  EXPECT_TRUE(a->in_transition());
  step();
  EXPECT_FALSE(a->in_transition());
  step(200);
  EXPECT_FLOAT_EQ(a->normalized_time(), 1.0f);  // a one-shot state holds its last pose

  a->play("LowPick");  // playing the current state starts it again
  EXPECT_EQ(a->state_time(), 0.0f);

  a->play("Dance");
  expect_one_error("no state 'Dance'");
  a->cross_fade("Dance", 0.1f);
  expect_one_error("no state 'Dance'");
  EXPECT_EQ(a->current_state(), "LowPick");

  // Switched off, the state is kept and time stands still.
  a->set_enabled(false);
  a->play("Movement");
  step(10);
  EXPECT_EQ(a->current_state(), "Movement");
  EXPECT_EQ(a->state_time(), 0.0f);
  a->set_enabled(true);
  step(10);
  EXPECT_NEAR(a->state_time(), 0.1f, 1e-6f);

  // Playback speed scales time; below zero holds.
  a->speed = 2.0f;
  step(10);
  EXPECT_NEAR(a->state_time(), 0.3f, 1e-6f);
  a->speed = -1.0f;
  step(10);
  EXPECT_NEAR(a->state_time(), 0.3f, 1e-6f);
}

TEST_F(AnimTest, ParametersAndLayerWeights) {
  Animator* a = make_customer();
  a->set_float("Speed", 2.5f);
  EXPECT_EQ(a->get_float("Speed"), 2.5f);
  a->set_bool("Sitting", true);
  EXPECT_TRUE(a->get_bool("Sitting"));
  EXPECT_FALSE(a->get_trigger("Wave"));
  a->set_trigger("Wave");
  step(5);
  EXPECT_TRUE(a->get_trigger("Wave"));
  a->reset_trigger("Wave");
  EXPECT_FALSE(a->get_trigger("Wave"));

  a->set_float("speed", 9.0f);  // misspelt: not declared
  expect_one_error("no float parameter 'speed'");
  EXPECT_EQ(a->get_float("Speed"), 2.5f);
  a->set_bool("Speed", true);  // declared, but as a float
  expect_one_error("no bool parameter 'Speed'");

  EXPECT_EQ(a->layer_count(), 2);
  EXPECT_EQ(a->layer_weight(0), 1.0f);
  EXPECT_EQ(a->layer_weight(1), 0.0f);
  struct Case {
    float set, read;
  };
  // The hands layer is written with the raw walking speed, which exceeds 1 while running.
  for (const Case& c : {Case{0.4f, 0.4f}, Case{4.2f, 1.0f}, Case{-0.5f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
    a->set_layer_weight(1, c.set);
    EXPECT_EQ(a->layer_weight(1), c.read) << c.set;
  }
  a->set_layer_weight(2, 1.0f);
  expect_one_error("no layer 2");
  EXPECT_EQ(a->layer_weight(1), 0.0f);
}

TEST_F(AnimTest, EventsCallNamedMethodsAtTheirTime) {
  GameObject* eraser = engine.world().create("Eraser");
  eraser->set_active(false);
  auto* rx = eraser->add<EventReceiver>();
  Animator* a = eraser->add<Animator>();
  a->states = {state("Idle", 1.0f, true),
               state("Erase", 0.5f, false, {event(0.25f, "Count", 7), event(0.0f, "Shoot")}),
               state("Spin", 0.2f, true, {event(0.1f, "Shoot")})};
  eraser->set_active(true);
  step(3);  // frame 3
  EXPECT_TRUE(rx->got.empty());

  a->play("Erase");
  step(30);  // frames 4..33: time 0 fires in frame 4, 0.25 s in frame 4 + 24
  EXPECT_EQ(rx->got, (std::vector<std::string>{"Shoot@4", "Count7@28"}));
  step(30);  // a one-shot state does not fire again
  EXPECT_EQ(rx->got.size(), 2u);

  a->play("Erase");  // erasing again plays the burst again
  a->speed = 0.5f;
  step(49);  // frame 64: Shoot; 0.25 s at half speed is 50 frames of 5 ms: frame 113
  EXPECT_EQ(rx->got.back(), "Shoot@64");
  step();
  EXPECT_EQ(rx->got.back(), "Count7@113");

  rx->got.clear();
  a->speed = 1.0f;
  a->play("Spin");  // loops every 0.2 s, event at 0.1 s of each pass
  step(50);         // frames 114..163
  EXPECT_EQ(rx->got, (std::vector<std::string>{"Shoot@123", "Shoot@143", "Shoot@163"}));

  // A frame far longer than a pass fires each pass it covered.
  rx->got.clear();
  engine.tick(kFrame * 60);  // 0.6 s: three passes
  EXPECT_EQ(rx->got.size(), 3u);
}

TEST_F(AnimTest, EventThatDestroysItsObjectAndMissingMethods) {
  GameObject* tool = engine.world().create("Tool");
  tool->set_active(false);
  auto* rx = tool->add<EventReceiver>();
  rx->destroy_on_shoot = true;
  Animator* a = tool->add<Animator>();
  a->states = {state("Burst", 0.1f, true, {event(0.0f, "Shoot"), event(0.05f, "Count", 1)})};
  tool->set_active(true);
  engine.tick(kFrame * 30);  // the first event destroys the object; the rest of the frame is safe
  EXPECT_EQ(engine.world().find("Tool"), nullptr);
  step(3);

  // A state that names a method no component has is reported when the object first appears.
  GameObject* box = engine.world().create("Box");
  box->set_active(false);
  Animator* b = box->add<Animator>();
  b->states = {state("Open", 0.2f, false, {event(0.1f, "ShootParticle")})};
  box->set_active(true);
  expect_one_error("'ShootParticle', which no component of the object has");
  b->play("Open");
  step(20);
  expect_one_error("animation event 'ShootParticle' on 'Box': no component has it");
}

TEST_F(AnimTest, LegacyClipsPlayByName) {
  GameObject* box = engine.world().create("Box");
  auto* clip = box->add<ClipAnimation>();
  clip->clips = {state("Open", 0.5f), state("Close", 0.5f)};
  EXPECT_FALSE(clip->is_playing());
  clip->play("Open");
  EXPECT_TRUE(clip->is_playing("Open"));
  step(49);
  EXPECT_TRUE(clip->is_playing());
  step();
  EXPECT_FALSE(clip->is_playing());
  EXPECT_EQ(clip->current_clip(), "Open");
  clip->play("Close");
  step(10);
  clip->play("Open");  // replaces the clip playing
  EXPECT_TRUE(clip->is_playing("Open"));
  EXPECT_FALSE(clip->is_playing("Close"));
  clip->play("Shake");
  expect_one_error("no clip 'Shake'");
  EXPECT_TRUE(clip->is_playing("Open"));
}

TEST(AnimHeadless, WithoutTheServiceAnimatorsKeepState) {
  Log::clear();
  Engine engine;
  GameObject* o = engine.world().create("Register");
  auto* a = o->add<Animator>();
  a->states = {state("CloseRegister", 1.0f), state("OpenRegister", 1.0f)};
  a->play("OpenRegister");
  engine.tick(kFrame);
  EXPECT_EQ(a->current_state(), "OpenRegister");
  EXPECT_EQ(a->state_time(), 0.0f);
  EXPECT_EQ(Log::error_count(), 0u);
}
