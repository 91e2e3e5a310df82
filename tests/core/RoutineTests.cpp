// Timed routines: the first step runs inside start, waits land on exact frames, waiting routines
// resume first in first out, and stopped routines never run again.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

class RoutineHost : public plat::Component {
  PLAT_COMPONENT(RoutineHost)
};
PLAT_REFLECT(RoutineHost) {}

// One wait of a scripted routine: a number of seconds, or one frame.
struct W {
  bool frame = false;
  float s = 0;
};
W S(float s) { return {false, s}; }
W F() { return {true, 0}; }

using Frames = std::shared_ptr<std::vector<std::uint64_t>>;

// Notes "<name>.0" at once, then "<name>.<i>" after wait i; pushes each resume frame into `frames`.
plat::Routine scripted(std::string name, std::vector<W> waits, Frames frames, std::shared_ptr<int> token) {
  (void)token;  // held by the routine's frame while it lives
  note(name + ".0");
  for (std::size_t i = 0; i < waits.size(); ++i) {
    if (waits[i].frame)
      co_await plat::next_frame();
    else
      co_await plat::seconds(waits[i].s);
    if (frames) frames->push_back(frame_now());
    note(name + "." + std::to_string(i + 1));
  }
}

// Conditions that g++ 12 would destroy twice inside a co_await are refused when compiled.
static_assert(
    !plat::detail::safe_in_place_condition<decltype([s = std::make_shared<int>()] { return !!s; })>);
static_assert(plat::detail::safe_in_place_condition<decltype([r = plat::Ref<RoutineHost>()] { return !r; })>);

class RoutineTest : public CoreTest {
 protected:
  RoutineHost* host(const std::string& name = "host") { return world().create(name)->add<RoutineHost>(); }
  static std::vector<std::string> only(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& t : trace())
      if (t.rfind(prefix, 0) == 0) out.push_back(t);
    return out;
  }
};

TEST_F(RoutineTest, WaitsLandOnExactFrames) {
  struct Case {
    const char* what;
    std::vector<W> waits;
    std::vector<std::uint64_t> frames_after_start;
  };
  const Case cases[] = {
      {"a tiny wait still yields one frame", {S(0.0001f)}, {1}},
      {"0.001 s", {S(0.001f)}, {1}},
      {"0.01 s is exactly one frame", {S(0.01f)}, {1}},
      {"a zero wait lasts one frame", {S(0.0f)}, {1}},
      {"a negative wait lasts one frame", {S(-1.0f)}, {1}},
      {"0.015 s resumes in the first frame at or past it", {S(0.015f)}, {2}},
      {"0.1 s is ten frames", {S(0.1f)}, {10}},
      {"five boxes 0.2 s apart end at 1.0 s",
       {S(0.2f), S(0.2f), S(0.2f), S(0.2f), S(0.2f)},
       {20, 40, 60, 80, 100}},
      {"deliveries at 0.4, 0.8 and 1.2 s", {S(0.4f), S(0.4f), S(0.4f)}, {40, 80, 120}},
      {"slot saves 0.3 s apart", {S(0.3f), S(0.3f), S(0.3f)}, {30, 60, 90}},
      {"one frame, then one more", {F(), F(), S(0.02f)}, {1, 2, 4}},
      {"a 605 s wage cycle", {S(605.0f)}, {60500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto frames = std::make_shared<std::vector<std::uint64_t>>();
    RoutineHost* h = host();
    const std::uint64_t f0 = frame();
    plat::RoutineHandle r = h->start(scripted("r", c.waits, frames, nullptr));
    step(static_cast<int>(c.frames_after_start.back()) + 2);
    EXPECT_FALSE(r.running());
    std::vector<std::uint64_t> rel;
    for (auto f : *frames) rel.push_back(f - f0);
    EXPECT_EQ(rel, c.frames_after_start);
  }
}

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
  RoutineHost* h = host();
  note("before");
  plat::RoutineHandle r = h->start(scripted("r", {S(0.1f)}, nullptr, nullptr));
  note("after");
  EXPECT_EQ(trace(), (std::vector<std::string>{"before@0", "r.0@0", "after@0"}));
  EXPECT_TRUE(r.running());

  // A routine without a wait is over when start returns.
  plat::RoutineHandle done = h->start(scripted("d", {}, nullptr, nullptr));
  EXPECT_FALSE(done.running());

  // Started from inside another routine's step: its first step runs within that step, and its
  // first one-frame wait is not resumed again in the same routine phase.
  step();
  auto outer = [](RoutineHost* other) -> plat::Routine {
    co_await plat::next_frame();
    note("outer.before");
    other->start(scripted("inner", {F()}, nullptr, nullptr));
    note("outer.after");
  };
  trace().clear();
  h->start(outer(host("other")));
  step(2);
  EXPECT_EQ(trace(), (std::vector<std::string>{"outer.before@2", "inner.0@2", "outer.after@2", "inner.1@3"}));
}

TEST_F(RoutineTest, ConditionsAreTestedInTheStepThenOncePerFrame) {
  struct Case {
    const char* what;
    bool use_while;
    bool initially_true;
    int frames_until_flip;
    std::uint64_t resume_frame;  // relative to the start
    int tests;                   // times the condition was evaluated
  };
  const Case cases[] = {
      {"until on a true condition does not suspend", false, true, 0, 0, 1},
      {"while on a false condition does not suspend", true, true, 0, 0, 1},
      {"until: tested in the step, then once per frame", false, false, 3, 3, 4},
      {"while: tested in the step, then once per frame", true, false, 3, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto state = std::make_shared<std::pair<bool, int>>(c.initially_true, 0);  // done, tests
    auto poll = [](std::shared_ptr<std::pair<bool, int>> st, bool use_while,
                   Frames resumed) -> plat::Routine {
      // Conditions that hold a shared pointer are named first (see Routine.h).
      auto busy = [st] { return ++st->second, !st->first; };
      auto done = [st] { return ++st->second, st->first; };
      if (use_while)
        co_await plat::while_(busy);
      else
        co_await plat::until(done);
      resumed->push_back(frame_now());
    };
    auto resumed = std::make_shared<std::vector<std::uint64_t>>();
    const std::uint64_t f0 = frame();
    host()->start(poll(state, c.use_while, resumed));
    if (c.frames_until_flip == 0) {
      ASSERT_EQ(resumed->size(), 1u) << "resumed inside start";
    } else {
      step(c.frames_until_flip - 1);
      state->first = true;
      step(3);
      ASSERT_EQ(resumed->size(), 1u);
    }
    EXPECT_EQ((*resumed)[0] - f0, c.resume_frame);
    EXPECT_EQ(state->second, c.tests);
  }
}

TEST_F(RoutineTest, WaitingRoutinesResumeFirstSuspendedFirst) {
  // Three customers wait for one free station; the first one resumed claims it.
  auto occupied = std::make_shared<bool>(true);
  auto customer = [](std::string name, std::shared_ptr<bool> occ) -> plat::Routine {
    auto free = [occ] { return !*occ; };
    while (true) {
      co_await plat::until(free);
      if (*occ) continue;  // lost the race
      *occ = true;
      note(name + ".claims");
      co_return;
    }
  };
  for (const char* n : {"B", "A", "C"}) host(n)->start(customer(n, occupied));
  step(2);
  *occupied = false;
  step();
  *occupied = false;
  step();
  *occupied = false;
  step();
  EXPECT_EQ(trace(), (std::vector<std::string>{"B.claims@3", "A.claims@4", "C.claims@5"}));

  // Different kinds of wait due in one frame resume in the order they began waiting.
  trace().clear();
  host()->start(scripted("t10ms", {S(0.01f)}, nullptr, nullptr));
  host()->start(scripted("frame", {F()}, nullptr, nullptr));
  host()->start(scripted("t5ms", {S(0.005f)}, nullptr, nullptr));
  trace().clear();
  step();
  EXPECT_EQ(trace(), (std::vector<std::string>{"t10ms.1@6", "frame.1@6", "t5ms.1@6"}));
}

TEST_F(RoutineTest, StoppedRoutinesNeverRunAgain) {
  enum class How { Handle, Itself, WhileNested, HideOwner, DestroyOwner, SceneUnload };
  struct Case {
    const char* what;
    How how;
    std::vector<std::string> ran;  // what the routine still did after its first wait
  };
  const Case cases[] = {
      {"stopped by handle while waiting", How::Handle, {}},
      {"stopped from its own step", How::Itself, {"rest of the step"}},
      {"stopped while on the resume stack by a routine it started", How::WhileNested, {"rest of the step"}},
      {"owner hidden (and shown again in the same step)", How::HideOwner, {}},
      // From the destroy on, the routine is not resumed; it is freed at the end of the frame.
      {"owner destroyed", How::DestroyOwner, {}},
      {"scene unloaded", How::SceneUnload, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace().clear();
    const std::uint64_t f0 = frame();
    auto token = std::make_shared<int>(0);
    RoutineHost* h = host();
    auto handle = std::make_shared<plat::RoutineHandle>();
    auto body = [](How how, RoutineHost* self, std::shared_ptr<plat::RoutineHandle> me,
                   std::shared_ptr<int> tok) -> plat::Routine {
      (void)tok;
      co_await plat::next_frame();
      if (how == How::Itself) self->stop(*me);
      if (how == How::WhileNested) {
        auto stopper = [](RoutineHost* s, std::shared_ptr<plat::RoutineHandle> m) -> plat::Routine {
          s->stop(*m);
          co_return;
        };
        self->start(stopper(self, me));
      }
      note("rest of the step");
      co_await plat::until([] { return true; });  // a stopped routine suspends here anyway
      note("after the stop");
      co_await plat::next_frame();
      note("next frame");
    };
    *handle = h->start(body(c.how, h, handle, token));
    EXPECT_EQ(token.use_count(), 2);
    switch (c.how) {
      case How::Handle:
        h->stop(*handle);
        h->stop(*handle);  // a second stop is a no-op
        break;
      case How::HideOwner:
        h->object().set_active(false);
        h->object().set_active(true);
        break;
      case How::DestroyOwner:
        plat::destroy(&h->object());
        break;
      case How::SceneUnload:
        world().unload_scene();
        break;
      default:
        break;
    }
    step(3);
    EXPECT_FALSE(handle->running());
    EXPECT_EQ(token.use_count(), 1) << "the routine's frame is freed";
    std::vector<std::string> want;
    for (auto& r : c.ran) want.push_back(r + "@" + std::to_string(f0 + 1));
    EXPECT_EQ(trace(), want);
  }
  // A component that is switched off keeps its routines.
  RoutineHost* h = host();
  plat::RoutineHandle r = h->start(scripted("r", {F()}, nullptr, nullptr));
  h->set_enabled(false);
  step();
  EXPECT_FALSE(r.running());
  EXPECT_EQ(only("r.1").size(), 1u);
}

TEST_F(RoutineTest, WaitForAnotherRoutine) {
  RoutineHost* h = host();
  plat::RoutineHandle first = h->start(scripted("first", {S(0.05f)}, nullptr, nullptr));
  auto follower = [](plat::RoutineHandle f) -> plat::Routine {
    co_await plat::wait_for(f);
    note("follower");
  };
  h->start(follower(first));
  step(10);
  EXPECT_EQ(trace(), (std::vector<std::string>{"first.0@0", "first.1@5", "follower@5"}));
}

TEST_F(RoutineTest, StartingOnAHiddenObjectIsRefused) {
  RoutineHost* h = host();
  h->object().set_active(false);
  plat::RoutineHandle r = h->start(scripted("r", {F()}, nullptr, nullptr));
  EXPECT_FALSE(r.running());
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(errors_containing("not active"), 1u);
  expect_errors(1);
}

}  // namespace
}  // namespace coretest
