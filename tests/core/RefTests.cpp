// References and run state: handles read empty once their target is freed (also across a scene
// reload), calling through a dead one is a logged error that ends the caller, and class-wide state
// outlives reloads until the run is reset.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Run.h"
#include "platform/core/World.h"
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

// Exercises handles, scene reloads and run state through three small components. RefHub keeps its
// singleton claim, day count and routine handle in class-wide holders, RefTarget is what gets
// destroyed, and RefCaller runs a stored function from its update hook. The tests destroy or
// reload first and then step, because a handle goes on reading its target until the frame ends.
class RefHub : public plat::Component {
  PLAT_COMPONENT(RefHub)
  // Class-wide state that outlives the day's reload.
  inline static plat::RunLocal<plat::Ref<RefHub>> instance{};
  // The value in braces is what Run::reset brings back; a scene reload leaves the current value
  // alone.
  inline static plat::RunLocal<int> day{1};
  inline static plat::RunLocal<plat::RoutineHandle> winCo{};
  int resets = 0;
  bool claimed = false;
  // The singleton claim: set at creation only while still empty; every instance resets its fields.
  void on_create() override {
    // A handle whose hub was freed reads empty just like one never set, so the first hub of a
    // reloaded scene can claim without anyone clearing the old value.
    if (!*instance) {
      instance = this;
      claimed = true;
    }
    ++resets;
  }
};
PLAT_REFLECT(RefHub) {}

class RefTarget : public plat::Component {
  PLAT_COMPONENT(RefTarget)
  int value = 4;
};
PLAT_REFLECT(RefTarget) {}

class RefCaller : public plat::Component {
  PLAT_COMPONENT(RefCaller)
  std::function<void()> act;
  void on_update() override {
    if (!act) return;
    // Moved out and cleared before the call, so the function runs once even if it ends in an
    // error, and a new act set during the call is not wiped.
    auto a = std::move(act);
    act = nullptr;
    a();
  }
};
PLAT_REFLECT(RefCaller) {}

class RefTest : public CoreTest {};

TEST_F(RefTest, HandlesReadEmptyOnlyOnceTheFrameEnds) {
  plat::GameObject* o = world().create("Box");
  RefTarget* t = o->add<RefTarget>();
  plat::GameObject* other = world().create("Other");
  RefTarget* lone = other->add<RefTarget>();
  plat::Ref<plat::GameObject> ro(o);
  plat::Ref<plat::Component> rc(t);
  plat::Ref<RefTarget> rt = rc.as<RefTarget>(), rlone(lone);
  EXPECT_TRUE(rt && rt == t && rt.get() == t);
  EXPECT_FALSE(rc.as<RefHub>()) << "a down-cast to the wrong kind is empty";

  plat::destroy(o);
  plat::destroy(lone);  // only the component
  EXPECT_TRUE(ro && rt && rlone) << "still readable until the end of the frame";
  step();
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rt);
  EXPECT_TRUE(rt == nullptr);
  EXPECT_EQ(rt.get(), nullptr);
  // The handle still reports that it once had a target, although it now equals nullptr.
  EXPECT_TRUE(rt.was_set());
  EXPECT_FALSE(rlone);
  EXPECT_EQ(other->get<RefTarget>(), nullptr);
  EXPECT_TRUE(plat::Ref<plat::GameObject>(other)) << "its object stays";
  // Freed slots are handed out again; the old handles still read empty.
  for (int i = 0; i < 4; ++i) world().create("New")->add<RefTarget>();
  EXPECT_FALSE(ro || rt || rlone);
}

TEST_F(RefTest, ReloadEmptiesHandlesAndSingletonsClaimAgain) {
  // Creation order decides the claim: Hub comes first and takes the instance, so Hub2 finds it
  // set.
  engine_.scenes().register_scene("Day", [](plat::World& w, std::string&) {
    w.create("Hub")->add<RefHub>();
    w.create("Hub2")->add<RefHub>();
    return true;
  });
  engine_.scenes().load("Day");
  step();
  // Copies the handle out of the class-wide holder, so it keeps referring to the old hub after the
  // new one claims the instance.
  plat::Ref<RefHub> first = *RefHub::instance;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->object().name(), "Hub");
  RefHub* second = world().find("Hub2")->get<RefHub>();
  EXPECT_FALSE(second->claimed);
  EXPECT_EQ(second->resets, 1) << "a second instance still resets its own fields";
  // Never finishes by itself, so when it is found not running later, the reload must have ended
  // it.
  auto forever = []() -> plat::Routine {
    while (true) co_await plat::next_frame();
  };
  RefHub::winCo = first->start(forever());
  *RefHub::day += 1;

  engine_.scenes().load("Day");
  step();
  EXPECT_FALSE(first) << "a handle kept across the reload reads empty";
  EXPECT_FALSE(RefHub::winCo->running()) << "the routine ended with its scene";
  ASSERT_TRUE(*RefHub::instance);
  EXPECT_EQ(RefHub::instance->get(), world().find("Hub")->get<RefHub>()) << "claimed again";
  EXPECT_TRUE(RefHub::instance->get()->claimed);
  EXPECT_EQ(*RefHub::day, 2) << "class-wide state outlives the reload";

  plat::Run::reset();
  EXPECT_EQ(*RefHub::day, 1);
  EXPECT_FALSE(*RefHub::instance);
}

TEST_F(RefTest, CallingThroughADeadRefLogsAndEndsTheCaller) {
  enum class From { Update, Routine, WaitCondition, DelayedCall, EventSubscriber, Service };
  struct Case {
    const char* what;
    From from;
    std::vector<std::string> ran;  // what still ran
  };
  const Case cases[] = {
      {"an update hook", From::Update, {"before"}},
      {"a routine, which ends", From::Routine, {"before"}},
      {"a routine's wait condition, which ends the routine", From::WaitCondition, {}},
      {"a delayed call", From::DelayedCall, {"before"}},
      {"an event subscriber; the next subscriber still runs", From::EventSubscriber, {"before", "second"}},
      {"a service", From::Service, {"before"}},
  };
  // Static, so the lambda that raises it needs no capture. It is shared by all the cases, which is
  // why each one ends by clearing its subscribers.
  static plat::Event<> tap;
  auto& action = engine_.add_service<PhaseAction>();
  // The log's count grows over the whole test, so the expected number rises by one per case and
  // the final total goes to expect_errors.
  std::size_t errors = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::GameObject* box = world().create("Box");
    plat::Ref<RefTarget> t(box->add<RefTarget>());
    RefCaller* caller = world().create("Caller")->add<RefCaller>();
    // The target must be gone before the call is set up: the step ends the frame and empties t,
    // leaving the caller alive on its own object.
    plat::destroy(box);
    step();
    ASSERT_FALSE(t);
    trace().clear();
    // Noting "before" first shows that the call was reached; the dead read on the next line ends
    // it, so no "read" entry is expected.
    auto use = [t] {
      note("before");
      note("read " + std::to_string(t->value));
    };
    // Stays unset in the cases that start no routine, so the running() check below holds for them
    // too.
    plat::RoutineHandle r;
    switch (c.from) {
      case From::Update:
        caller->act = use;
        break;
      case From::Routine: {
        // The function comes in as a parameter because a coroutine copies its parameters into its
        // own frame. A capture would live in body, which is gone when this block ends, before the
        // routine resumes.
        auto body = [](std::function<void()> u) -> plat::Routine {
          co_await plat::next_frame();
          u();
          note("after");
        };
        r = caller->start(body(use));
        break;
      }
      case From::WaitCondition: {
        auto body = [](plat::Ref<RefTarget> tt) -> plat::Routine {
          co_await plat::next_frame();
          // The condition itself reads the dead handle, so the routine ends inside the wait and
          // traces nothing, not even "before".
          co_await plat::until([tt] { return tt->value > 3; });
          note("after");
        };
        r = caller->start(body(t));
        break;
      }
      case From::DelayedCall:
        // 0.01 s is one frame, which puts this call in the same frame as the other cases.
        caller->invoke_after(0.01f, use);
        break;
      case From::EventSubscriber:
        tap.add(use);
        tap.add([] { note("second"); });
        caller->act = [] { tap.raise(); };
        break;
      case From::Service:
        action.arm(plat::Phase::Input, frame() + 1, use);
        break;
    }
    step(3);
    std::vector<std::string> want;
    // Each case acts in the first of the three steps. Starting at frame 10, step(3) leaves frame()
    // at 13, and 13 - 2 gives 11.
    for (auto& s : c.ran) want.push_back(s + "@" + std::to_string(frame() - 2));
    EXPECT_EQ(trace(), want);
    EXPECT_FALSE(r.running());
    ++errors;
    EXPECT_EQ(plat::Log::error_count(), errors) << "one logged error";
    EXPECT_EQ(errors_containing("destroyed reference"), errors);
    EXPECT_EQ(errors_containing("RefTarget"), errors) << "the message names the kind";
    tap.clear();
  }
  expect_errors(errors);
}

TEST_F(RefTest, RunStateIsResetAndForgetsHoldersThatAreGone) {
  // Both holders are static and outlive the test body, so the reset has to restore them in place:
  // the text returns to "none" and the event loses its subscriber.
  static plat::Event<int> paid;
  static plat::RunLocal<std::string> shop_id{"none"};
  paid.add([](int) {});
  *shop_id = "SHOP-7";
  {
    // Holders that go away unregister themselves.
    plat::RunLocal<std::vector<int>> scratch{{1, 2}};
    plat::Event<> local;
    local.add([] {});
  }
  // Runs after the inner scope has closed; if scratch or local were still registered, the reset
  // would reach destroyed objects.
  plat::Run::reset();
  EXPECT_EQ(*shop_id, "none");
  EXPECT_EQ(paid.size(), 0u);
}

}  // namespace
}  // namespace coretest
