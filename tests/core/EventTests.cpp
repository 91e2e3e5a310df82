// Multicast events, calls sent by name to an object, and delayed calls.
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

// Test components write to the shared trace through note(), which adds the frame number, so
// comparing one list checks order, count and timing together. Events are raised directly, while
// send_message and invoke find their target through the method names registered with PLAT_REFLECT.
// Delayed calls are then stepped in 10 ms frames and must land on an exact one. A name that no
// component has registered logs an error, which the test must announce with expect_errors.
class EvModel : public plat::Component {
  PLAT_COMPONENT(EvModel)
  std::string label;
  void MoveTo() { note(label + ".MoveTo"); }
  void Set() { note(label + ".Set"); }
};
PLAT_REFLECT(EvModel) {
  t.method("MoveTo", &EvModel::MoveTo);
  t.method("Set", &EvModel::Set);
}

class EvMover : public plat::Component {
  PLAT_COMPONENT(EvMover)
  void MoveTo() { note("mover.MoveTo"); }
};
PLAT_REFLECT(EvMover) { t.method("MoveTo", &EvMover::MoveTo); }

// Registers no method, so a send by name has to pass over it, and an object with nothing else on
// it cannot answer at all.
class EvPlain : public plat::Component {
  PLAT_COMPONENT(EvPlain)
};
PLAT_REFLECT(EvPlain) {}

class EventTest : public CoreTest {
 protected:
  // The label is kept apart from the object's name, so two models on one object can be told apart
  // in the trace.
  EvModel* model(const std::string& label, plat::GameObject* on = nullptr) {
    if (!on) on = world().create(label);
    EvModel* m = on->add<EvModel>();
    m->label = label;
    return m;
  }
};

TEST_F(EventTest, EventsRaiseOverASnapshotInSubscriptionOrder) {
  plat::Event<int> tap;
  tap.raise(1);  // no subscriber: nothing happens
  EvModel* owner = model("owner");
  // Declared ahead of the listeners because s2 captures it by reference. Its real value is set
  // below, before the first raise that runs s2.
  plat::Event<int>::Token t3 = 0;
  tap.add([](int v) { note("s1 " + std::to_string(v)); });
  tap.add([&](int) {
    note("s2 removes s3, adds s5");
    tap.remove(t3);
    tap.add([](int) { note("s5"); });
  });
  t3 = tap.add([](int) { note("s3"); });
  tap.add([](int) { note("s4 owned"); }, plat::Ref<plat::Component>(owner));
  tap.raise(7);
  // s3 is skipped although it was subscribed when the raise began, while s5, added during the
  // raise, has to wait for the next one.
  EXPECT_EQ(trace(), (std::vector<std::string>{"s1 7@0", "s2 removes s3, adds s5@0", "s4 owned@0"}));

  trace().clear();
  plat::destroy(&owner->object());
  // Destruction waits for the end of a frame, so the owner is gone only after this step. It also
  // moves the frame to 1, hence the @1 below.
  step();
  tap.raise(8);
  EXPECT_EQ(trace(), (std::vector<std::string>{"s1 8@1", "s2 removes s3, adds s5@1", "s5@1"}))
      << "a subscriber whose owner is gone is skipped";
  // Left are s1, s2 and two copies of s5. Removing s3 a second time with its old token changed
  // nothing.
  EXPECT_EQ(tap.size(), 4u) << "and dropped; s2 added another s5";

  // A binding that first removes every listener, from inside a raise: the old ones stop at once.
  trace().clear();
  plat::Event<> button;
  button.add([&button] {
    note("rebind");
    // This drops the very callback that is running, which then goes on to use its capture, so
    // raise has to keep a running callback alive until it returns.
    button.clear();
    button.add([] { note("new binding"); });
  });
  button.add([] { note("old binding"); });
  button.raise();
  button.raise();
  EXPECT_EQ(trace(), (std::vector<std::string>{"rebind@1", "new binding@1"}));
}

TEST_F(EventTest, SendByNameReachesEveryComponentThatHasTheMethod) {
  EvModel* a = model("a");
  plat::GameObject* item = &a->object();
  item->add<EvPlain>();
  item->add<EvMover>();
  EvModel* b = model("b", item);
  // Switching the component off does not stop sends by name: b still answers, last, because it was
  // added last.
  b->set_enabled(false);
  step();
  trace().clear();
  item->send_message("MoveTo");
  // Coming last in the trace, this shows that send_message calls the methods before it returns.
  note("returned");
  EXPECT_EQ(trace(), (std::vector<std::string>{"a.MoveTo@1", "mover.MoveTo@1", "b.MoveTo@1", "returned@1"}));

  world().create("bare")->add<EvPlain>()->object().send_message("ScaleDown");
  EXPECT_EQ(errors_containing("ScaleDown"), 1u) << "nothing has it: a logged error";
  expect_errors(1);
}

TEST_F(EventTest, DelayedCallsRunOnTimeUnlessCancelled) {
  // What is done to the component or its object right after the call is made, before any frame
  // runs.
  enum class Then { Nothing, HideObject, SwitchOff, DestroyObject, DestroyComponent, Cancel };
  struct Case {
    const char* what;
    Then then;
    bool by_name;
    float seconds;
    int frames;  // frames after the call until it runs; 0: never
  };
  // Frames are the delay divided by 10 ms: 0.2 s gives 20 and 2 s gives 200. A delay of 0.0001 s
  // is far below one frame and still takes one.
  const Case cases[] = {
      {"by name, after 2 s", Then::Nothing, true, 2.0f, 200},
      {"a bound call, after 0.2 s", Then::Nothing, false, 0.2f, 20},
      {"a tiny delay still waits a frame", Then::Nothing, false, 0.0001f, 1},
      {"the object is hidden: it still runs", Then::HideObject, true, 0.2f, 20},
      {"the component is switched off: it still runs", Then::SwitchOff, false, 0.2f, 20},
      {"the object is destroyed: never", Then::DestroyObject, true, 0.2f, 0},
      {"the component alone is destroyed: never", Then::DestroyComponent, false, 0.2f, 0},
      {"cancelled: never", Then::Cancel, true, 0.2f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace().clear();
    EvModel* m = model("m");
    const std::uint64_t f0 = frame();
    if (c.by_name)
      m->invoke("Set", c.seconds);
    else
      m->invoke_after(c.seconds, &EvModel::Set);
    switch (c.then) {
      case Then::HideObject:
        m->object().set_active(false);
        break;
      case Then::SwitchOff:
        m->set_enabled(false);
        break;
      case Then::DestroyObject:
        plat::destroy(&m->object());
        break;
      case Then::DestroyComponent:
        plat::destroy(m);
        break;
      case Then::Cancel:
        m->cancel_invokes();
        break;
      default:
        break;
    }
    // One frame beyond the due one would show a call that repeats. The cases that must never run
    // get 30 frames, well past the 20 at which 0.2 s would fall due.
    step(c.frames ? c.frames + 1 : 30);
    if (c.frames) {
      EXPECT_EQ(trace(), (std::vector<std::string>{"m.Set@" + std::to_string(f0 + c.frames)}));
    } else {
      EXPECT_TRUE(trace().empty());
    }
  }
  model("n")->invoke("Sett", 1.0f);
  // 1 s is 100 frames, so this passes the time the call would have been due and shows that no
  // second error comes then.
  step(101);
  EXPECT_EQ(errors_containing("Sett"), 1u) << "a misspelt name is refused when the call is made";
  expect_errors(1);
}

}  // namespace
}  // namespace coretest
