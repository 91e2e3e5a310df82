// Object life: creation before start at scene load, copies that start a frame later, enable and
// disable hooks that run at once, and destruction at the end of the frame.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

// Notes every hook as "<object>.<hook>"; optional actions run in some hooks.
class LifeProbe : public plat::Component {
  PLAT_COMPONENT(LifeProbe)
  int value = 0;
  // Off by default, so tests that step many frames get only the hooks they compare.
  bool log_updates = false;
  plat::Vec3 start_pos{0, 0, 0};
  // An empty action is skipped. Each one runs after its hook's own note, so whatever the action
  // causes comes later in the trace.
  std::function<void(LifeProbe&)> act_update, act_disable, act_destroy;

  std::string n() const { return object().name(); }
  // The value is printed as it stands at that moment: create shows what a copy got from its
  // template, start shows what the creator has set since.
  void on_create() override { note(n() + ".create v" + std::to_string(value)); }
  void on_enable() override { note(n() + ".enable"); }
  void on_start() override {
    // Kept from inside the hook, so a test can tell whether the pose was already set when start
    // ran.
    start_pos = transform().position();
    note(n() + ".start v" + std::to_string(value));
  }
  void on_update() override {
    if (log_updates) note(n() + ".update");
    if (act_update) act_update(*this);
  }
  void on_disable() override {
    note(n() + ".disable");
    if (act_disable) act_disable(*this);
  }
  void on_destroy() override {
    note(n() + ".destroy");
    if (act_destroy) act_destroy(*this);
  }
};
PLAT_REFLECT(LifeProbe) { t.field("value", &LifeProbe::value); }

// A kind that an object carries at most once (a rigid body).
class LifeBody : public plat::Component {
  PLAT_COMPONENT(LifeBody)
  float mass = 1;
  void on_create() override { note(object().name() + ".body"); }
};
// With single(), a second add gives back the component already there instead of making another.
PLAT_REFLECT(LifeBody) { t.single(); }

class LifecycleTest : public CoreTest {
 protected:
  // Create and enable have already run when this returns, but start waits for a later frame. That
  // is why many tests step once and clear the trace before the part they check.
  LifeProbe* probe(const std::string& name, plat::GameObject* parent = nullptr) {
    return world().create(name, parent)->add<LifeProbe>();
  }
  // The index must not be larger than the size of the trace.
  std::vector<std::string> trace_from(std::size_t i) const {
    return std::vector<std::string>(trace().begin() + static_cast<std::ptrdiff_t>(i), trace().end());
  }
};

TEST_F(LifecycleTest, SceneLoadCreatesEverythingBeforeAnyStart) {
  engine_.scenes().register_scene("Life", [](plat::World& w, std::string&) {
    for (const char* n : {"A", "B", "C"}) {
      plat::GameObject* o = w.create(n);
      o->add<LifeProbe>()->log_updates = true;
      // Built after B has its own probe and before C exists, so the expected order of hooks is A,
      // B, B1, C.
      if (std::string(n) == "B") w.create("B1", o)->add<LifeProbe>()->log_updates = true;
    }
    return true;
  });
  engine_.scenes().load("Life");
  // Two frames are needed: the load asked for above is carried out at the end of the first, and
  // the starts and updates come in the second. All four starts come before the first update.
  step(2);
  EXPECT_EQ(trace(), (std::vector<std::string>{
                         "A.create v0@1", "A.enable@1", "B.create v0@1", "B.enable@1", "B1.create v0@1",
                         "B1.enable@1", "C.create v0@1", "C.enable@1",  // end of frame 1: the load
                         "A.start v0@2", "B.start v0@2", "B1.start v0@2", "C.start v0@2",  //
                         "A.update@2", "B.update@2", "B1.update@2", "C.update@2"}));
}

TEST_F(LifecycleTest, CopiesStartInALaterFrameAfterTheirCreatorSetThem) {
  using P = plat::Phase;
  struct Case {
    const char* what;
    P phase;
  };
  // The phases before Start matter most here. A copy made in the main-thread phase would be in
  // time for the same frame's start phase, yet it must still wait for the next frame.
  const Case cases[] = {
      {"made in the main-thread phase", P::MainThread}, {"made in the input phase", P::Input},
      {"made in a physics callback", P::Physics},       {"made in the start phase", P::Start},
      {"made in the update phase", P::Update},          {"made in the routine phase", P::Routines},
      {"made in the tween phase", P::Tweens},           {"made by a late service", P::Late},
      {"made at the end of the frame", P::EndOfFrame},
  };
  plat::GameObject* templ = world().create_template("Crate");
  LifeProbe* tp = templ->add<LifeProbe>();
  tp->value = 1;
  tp->log_updates = true;
  auto& action = engine_.add_service<PhaseAction>();
  auto make_copy = [tp] {
    // Value 1 must already be in the copy when its create hook runs, which gives "Crate.create
    // v1". The 7 set below shows up only in the start line.
    LifeProbe* copy = plat::world().instantiate(*tp);
    copy->value = 7;  // the creator sets fields and pose after the copy's creation hooks
    copy->transform().set_position({1, 2, 3});
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace().clear();
    // The action fires only if the frame number matches exactly, so it is armed for the first of
    // the two frames stepped below.
    const std::uint64_t n = frame() + 1;
    action.arm(c.phase, n, make_copy);
    step(2);
    const std::string N = std::to_string(n), N1 = std::to_string(n + 1);
    // For the first case n is 1, so create and enable carry @1, while start and update carry @2.
    EXPECT_EQ(trace(), (std::vector<std::string>{"Crate.create v1@" + N, "Crate.enable@" + N,
                                                 "Crate.start v7@" + N1, "Crate.update@" + N1}));
    // The search does not give back the template. If it did, the next case would have nothing left
    // to copy.
    for (auto* p : world().find_objects_of_type<LifeProbe>()) plat::destroy(&p->object());
    // Destruction is carried out at the end of this frame. The lines it leaves in the trace are
    // cleared when the next case begins.
    step();
  }
  // The same from a component's update and from a routine.
  LifeProbe* spawner = probe("Spawner");
  step();
  trace().clear();
  // The action runs in every update, so a flag held inside the lambda limits it to one copy.
  spawner->act_update = [make_copy, once = true](LifeProbe&) mutable {
    if (once) make_copy();
    once = false;
  };
  step(2);
  // Two frames have run, so the copy was made in frame() - 1 and started in frame().
  EXPECT_EQ(trace_from(0), (std::vector<std::string>{"Crate.create v1@" + std::to_string(frame() - 1),
                                                     "Crate.enable@" + std::to_string(frame() - 1),
                                                     "Crate.start v7@" + std::to_string(frame()),
                                                     "Crate.update@" + std::to_string(frame())}));
  for (auto* p : world().find_objects_of_type<LifeProbe>())
    if (p != spawner) {
      EXPECT_EQ(p->start_pos, plat::Vec3(1, 2, 3)) << "the start hook sees the creator's pose";
    }
}

TEST_F(LifecycleTest, ComponentsAddedAtRunTimeStartNextFrame) {
  plat::GameObject* o = world().create("Item");
  step();
  LifeProbe* p = o->add<LifeProbe>();
  // Checked before any further step, so create and enable must have run inside add itself.
  EXPECT_EQ(trace(), (std::vector<std::string>{"Item.create v0@1", "Item.enable@1"}));
  p->value = 5;  // the pack-out sets the new component's flags before it starts
  EXPECT_EQ(o->get_or_add<LifeProbe>(), p);
  step();
  EXPECT_EQ(trace().back(), "Item.start v5@2");

  // A single-instance kind added to an object that already has one gives back that one.
  LifeBody* body = o->add<LifeBody>();
  // Set between the two adds, so a body that was replaced or reset would lose the 3.
  body->mass = 3;
  EXPECT_EQ(o->add<LifeBody>(), body);
  EXPECT_EQ(o->get_all<LifeBody>().size(), 1u);
  EXPECT_EQ(body->mass, 3.0f);

  // On a hidden object nothing runs until it is shown.
  plat::GameObject* hidden = world().create("Hidden");
  // Hidden before the probe is added, so even its create hook is held back until the object is
  // shown: create and enable at frame 4, start at 5.
  hidden->set_active(false);
  trace().clear();
  hidden->add<LifeProbe>();
  step(2);
  EXPECT_TRUE(trace().empty());
  hidden->set_active(true);
  step();
  EXPECT_EQ(trace(),
            (std::vector<std::string>{"Hidden.create v0@4", "Hidden.enable@4", "Hidden.start v0@5"}));
}

TEST_F(LifecycleTest, FindingComponentsAndObjects) {
  LifeProbe* unit = probe("Unit");
  // The tree is Unit, then Bar, then Slot and Off side by side. Both leaves carry a body, but Off
  // is hidden.
  plat::GameObject* bar = world().create("Bar", &unit->object());
  plat::GameObject* slot = world().create("Slot", bar);
  plat::GameObject* off = world().create("Off", bar);
  LifeBody* hidden_body = off->add<LifeBody>();
  off->set_active(false);
  LifeBody* slot_body = slot->add<LifeBody>();
  EXPECT_EQ(slot->get_in_parent<LifeProbe>(), unit) << "the third ancestor's component";
  EXPECT_EQ(unit->object().get_in_children<LifeBody>(), slot_body);
  // get looks only at the object itself, so the bodies below Bar do not count.
  EXPECT_EQ(bar->get<LifeBody>(), nullptr);
  EXPECT_EQ(world().find("Unit/Bar/Slot"), slot);
  EXPECT_EQ(world().find("/Unit/Bar/Nope"), nullptr);
  EXPECT_EQ(bar->child(1), off);
  // An index past the last child gives null.
  EXPECT_EQ(bar->child(2), nullptr);
  EXPECT_EQ(off->sibling_index(), 1);
  // Hidden objects are skipped unless asked for.
  EXPECT_EQ(world().find_objects_of_type<LifeBody>().size(), 1u);
  EXPECT_EQ(world().find_objects_of_type<LifeBody>(true).size(), 2u);
  // Now both bodies are hidden, so a plain search finds none, and one that includes hidden objects
  // gives Slot's first.
  slot->set_active(false);
  EXPECT_EQ(world().find_object_of_type<LifeBody>(), nullptr);
  EXPECT_EQ(world().find_object_of_type<LifeBody>(true), slot_body);
  EXPECT_EQ(off->get_in_children<LifeBody>(true), hidden_body);

  // Tag and layer; a layer outside 0..31 is refused with a message and the old one kept.
  slot->set_tag("deathNPC");
  EXPECT_TRUE(slot->compare_tag("deathNPC"));
  slot->set_layer(15);
  // One value just above the range and one just below it, each logging its own error.
  for (int bad : {32, -1}) slot->set_layer(bad);
  EXPECT_EQ(slot->layer(), 15);
  EXPECT_EQ(errors_containing("out of range 0..31"), 2u);
  expect_errors(2);
}

// The Fill button of a bar prompt: every binding first removes every listener.
plat::Event<>& fill_button() {
  // One event shared by all binders, like a single button on the screen. It outlives the test,
  // which is why the test clears it at the end.
  static plat::Event<> e;
  return e;
}
class PromptBinder : public plat::Component {
  PLAT_COMPONENT(PromptBinder)
  void on_enable() override {
    fill_button().clear();
    // Copied into the listener, so a click never has to reach back to a component that may be
    // gone.
    const std::string bar = object().name();
    fill_button().add([bar] { note("fill " + bar); });
  }
  // Removes every listener, not just its own, so the order of a swap matters: hide the old prompt
  // first, then show the new one. The other way round, hiding the old one would leave the button
  // with no listener.
  void on_disable() override { fill_button().clear(); }
};
PLAT_REFLECT(PromptBinder) {}

TEST_F(LifecycleTest, EnableAndDisableHooksRunAtOnce) {
  plat::GameObject* old_bar = world().create("OldBar");
  plat::GameObject* new_bar = world().create("NewBar");
  old_bar->add<PromptBinder>();
  new_bar->set_active(false);
  // The object is hidden, so this does not bind yet, and the button still belongs to OldBar.
  new_bar->add<PromptBinder>();
  step();
  // The aim hides the old prompt and shows the new one in one step.
  old_bar->set_active(false);
  new_bar->set_active(true);
  fill_button().raise();
  // Hiding and showing one prompt in one step leaves its listener in place, once.
  new_bar->set_active(false);
  new_bar->set_active(true);
  fill_button().raise();
  // No frame passes between the swap and the raises, so both lines carry @1 and the hooks must
  // have run inside set_active.
  EXPECT_EQ(trace(), (std::vector<std::string>{"fill NewBar@1", "fill NewBar@1"}));
  EXPECT_EQ(fill_button().size(), 1u);
  fill_button().clear();
}

TEST_F(LifecycleTest, HidingReachesEveryDescendantInOrder) {
  LifeProbe* p = probe("P");
  LifeProbe* c1 = probe("C1", &p->object());
  probe("C1a", &c1->object());
  LifeProbe* c2 = probe("C2", &p->object());
  // Hidden by its own flag, so C2 must get neither a disable when P is hidden nor an enable when P
  // is shown again.
  c2->object().set_active(false);
  for (auto* x : world().find_objects_of_type<LifeProbe>(true)) x->log_updates = true;
  step();
  trace().clear();
  p->object().set_active(false);
  EXPECT_EQ(trace(), (std::vector<std::string>{"P.disable@1", "C1.disable@1", "C1a.disable@1"}));
  // Hiding P makes C1 inactive in the tree but leaves C1's own flag on. That flag is what brings
  // it back when P is shown.
  EXPECT_FALSE(c1->object().active_in_hierarchy());
  EXPECT_TRUE(c1->object().active_self());
  step();
  EXPECT_EQ(trace().size(), 3u) << "no updates while hidden";
  trace().clear();
  p->object().set_active(true);
  step();
  EXPECT_EQ(trace(), (std::vector<std::string>{"P.enable@2", "C1.enable@2", "C1a.enable@2", "P.update@3",
                                               "C1.update@3", "C1a.update@3"}));

  // A switched-off component: disable at once, no updates, enable again without a second start.
  trace().clear();
  c1->set_enabled(false);
  step();
  c1->set_enabled(true);
  step();
  // Switching off a component is not hiding its object: C1 stops updating, while its child C1a
  // goes on.
  EXPECT_EQ(trace(), (std::vector<std::string>{"C1.disable@3", "P.update@4", "C1a.update@4", "C1.enable@4",
                                               "P.update@5", "C1.update@5", "C1a.update@5"}));

  // Hidden before it ever started: it starts in the start phase after it is shown.
  LifeProbe* late = probe("Late");
  // The probe was made on a visible object, so its create and enable hooks have run already. Only
  // start is still owed.
  late->object().set_active(false);
  step(2);
  trace().clear();
  late->object().set_active(true);
  step();
  // Entry 0 is the enable at frame 7, when the object was shown. The start follows in the next
  // frame.
  EXPECT_EQ(trace_from(0)[1], "Late.start v0@8");
}

TEST_F(LifecycleTest, DestroyIsSafeFromAnywhereAndWaitsForTheEndOfTheFrame) {
  enum class From { Update, OwnRoutine, DelayedCall, EventCallback, TriggerCallback, DestroyHook };
  struct Case {
    const char* what;
    From from;
  };
  const Case cases[] = {
      {"its own update", From::Update},
      {"its own routine, which goes on to its next wait", From::OwnRoutine},
      {"its own delayed call", From::DelayedCall},
      {"an event callback", From::EventCallback},
      {"a trigger callback in the physics phase", From::TriggerCallback},
      {"another object's destroy hook", From::DestroyHook},
  };
  // Static, so the lambda without captures that raises it below can name it. Each case clears it,
  // or the next one would inherit its listener.
  static plat::Event<> blow_up;
  auto& action = engine_.add_service<PhaseAction>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LifeProbe* victim = probe("Victim");
    LifeProbe* child = probe("Child", &victim->object());
    LifeProbe* other = probe("Other");
    step();
    trace().clear();
    // Refs turn false once their target is gone, so they can be tested after the frame where a
    // plain pointer could not.
    plat::Ref<LifeProbe> vref(victim), cref(child);
    plat::GameObject* vobj = &victim->object();
    auto kill = [vobj] { plat::destroy(vobj); };
    const std::uint64_t n = frame() + 1;
    switch (c.from) {
      case From::Update:
        victim->act_update = [kill](LifeProbe&) { kill(); };
        break;
      case From::OwnRoutine: {
        // The action is passed as a parameter, which the coroutine keeps in its own frame. A
        // captured one would belong to the lambda, which is gone after this block while the
        // routine still waits.
        auto r = [](std::function<void()> k) -> plat::Routine {
          co_await plat::next_frame();
          k();
          // Reached because destroy only marks the object for the end of the frame. The wait after
          // it is never resumed.
          note("after destroy");
          co_await plat::next_frame();
          note("never");
        };
        victim->start(r(kill));
        break;
      }
      case From::DelayedCall:
        // Exactly one frame, so the call runs in frame n like the other cases.
        victim->invoke_after(0.01f, kill);
        break;
      case From::EventCallback:
        // The victim owns this listener, but another object's update raises the event, so the
        // victim is destroyed from code that is not its own.
        blow_up.add(kill, plat::Ref<plat::Component>(victim));
        other->act_update = [](LifeProbe&) { blow_up.raise(); };
        break;
      case From::TriggerCallback:
        // No collision is set up: the kill is run under the trigger hook's name in the physics
        // phase, where such a callback would arrive.
        action.arm(plat::Phase::Physics, n,
                   [victim, kill] { plat::World::guarded(*victim, "on_trigger_enter", kill); });
        break;
      case From::DestroyHook:
        // Other's destroy hook runs while the frame's destructions are already under way, and the
        // victim it adds must still go in the same frame.
        other->act_destroy = [kill](LifeProbe&) { kill(); };
        other->act_update = [](LifeProbe& self) { plat::destroy(&self.object()); };
        break;
    }
    step();
    EXPECT_FALSE(vref) << "gone after the frame in which it was destroyed";
    EXPECT_FALSE(cref) << "children go with it";
    std::vector<std::string> want;
    if (c.from == From::OwnRoutine) want.push_back("after destroy@" + std::to_string(n));
    // Replaces the list, since Other's own two hooks come before the victim's.
    if (c.from == From::DestroyHook)
      want = {"Other.disable@" + std::to_string(n), "Other.destroy@" + std::to_string(n)};
    // Disable reaches the whole subtree before the first destroy, parent before child. In the
    // first case n is 2, so it reads Victim.disable@2, Child.disable@2, Victim.destroy@2,
    // Child.destroy@2.
    for (const char* h : {"Victim.disable", "Child.disable", "Victim.destroy", "Child.destroy"})
      want.push_back(std::string(h) + "@" + std::to_string(n));
    EXPECT_EQ(trace(), want);
    step(2);
    EXPECT_EQ(trace().size(), want.size()) << "nothing of it runs any more";
    blow_up.clear();
    // Removes what the case left over, mostly Other, so the next one begins without old probes
    // whose updates would write to the trace.
    for (auto* p : world().find_objects_of_type<LifeProbe>()) plat::destroy(&p->object());
    step();
  }
}

TEST_F(LifecycleTest, DestroyedObjectsStillCountUntilTheFrameEnds) {
  LifeProbe* parent = probe("Receipt");
  for (const char* n : {"row0", "row1", "row2"}) probe(n, &parent->object());
  step();
  // Rows destroyed from the last child to the first; they still count until the frame ends.
  parent->act_update = [first = true](LifeProbe& self) mutable {
    // With three rows i takes the values 2, 1 and 0. The test comes before the decrement, so the
    // unsigned index never wraps inside the loop, and a parent with no children skips it.
    if (first)
      for (std::size_t i = self.object().child_count(); i-- > 0;) plat::destroy(self.object().child(i));
    first = false;
    note("count " + std::to_string(self.object().child_count()));
  };
  trace().clear();
  step(2);
  // The count is noted right after the three destroy calls in frame 2 and is still 3. Frame 3 is
  // the first to see 0.
  EXPECT_EQ(trace()[0], "count 3@2");
  EXPECT_EQ(trace().back(), "count 0@3");
}

TEST_F(LifecycleTest, UnloadRunsEveryHookBeforeFreeingAnything) {
  LifeProbe* picker = probe("Picker");
  LifeProbe* hud = probe("Hud");
  hud->value = 3;
  plat::Ref<LifeProbe> hud_ref(hud);
  // Hidden at unload: it touches the HUD, which is being unloaded too, and makes a dust effect.
  picker->act_disable = [hud_ref](LifeProbe&) {
    // Prints 3 while the HUD can still be read. A HUD freed too early would print -1.
    note("hud alive " + std::to_string(hud_ref ? hud_ref->value : -1));
    plat::world().create("Dust")->add<LifeProbe>();
  };
  step();
  trace().clear();
  // Called directly and not through a scene load, so the whole teardown happens in frame 1 with no
  // step.
  world().unload_scene();
  // Both disables come before the first destroy, which is why Picker can still use the HUD. Dust,
  // made halfway through, gets its own disable and destroy after the objects that were there
  // first.
  EXPECT_EQ(trace(), (std::vector<std::string>{"Picker.disable@1", "hud alive 3@1", "Dust.create v0@1",
                                               "Dust.enable@1", "Hud.disable@1", "Picker.destroy@1",
                                               "Hud.destroy@1", "Dust.disable@1", "Dust.destroy@1"}));
  EXPECT_FALSE(hud_ref);
  EXPECT_TRUE(world().roots().empty()) << "objects made by teardown hooks do not outlive the scene";
}

}  // namespace
}  // namespace coretest
