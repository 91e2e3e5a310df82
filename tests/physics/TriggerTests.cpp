// Trigger volumes: enter, stay, exit per pair and step, with the timing the game relies on.
#include "PhysicsFixture.h"

#include <algorithm>

#include "platform/physics/SphereCollider.h"
#include "platform/physics/TriggerTracker.h"

using plat::Vec3;

namespace {
// The flag a carry preview or build ghost keeps: set by any enter, cleared by any exit.
class CollidingFlag : public plat::Component {
  PLAT_COMPONENT(CollidingFlag)
  bool colliding = false;
  void on_trigger_enter(plat::Collider&) override { colliding = true; }
  void on_trigger_exit(plat::Collider&) override { colliding = false; }
};
PLAT_REFLECT(CollidingFlag) {}

// Destroys whatever enters (the exit zone's habit).
class Killer : public plat::Component {
  PLAT_COMPONENT(Killer)
  void on_trigger_enter(plat::Collider& c) override { plat::destroy(&c.object()); }
};
PLAT_REFLECT(Killer) {}
}  // namespace

// A box driven through a trigger by its Transform: one event per step, in the right order.
TEST_F(PhysicsTest, EnterStayExitFollowTheSteps) {
  TriggerLog* t = trigger("Zone", Vec3(0, 0, 0));
  plat::GameObject* b = box("Crate", Vec3(5, 0, 0), Vec3(0.5f));
  struct Case {
    float x;  // where the box is before the frame
    Events expected;
  };
  const Case script[] = {
      {5.0f, {}},
      {0.5f, {"enter:Crate"}},
      {0.2f, {"stay:Crate"}},
      {0.2f, {"stay:Crate"}},
      {1.2f, {"stay:Crate"}},  // still overlapping by 0.05
      {1.3f, {"exit:Crate"}},  // just touching-free
      {4.0f, {}},
      {0.0f, {"enter:Crate"}},
  };
  int frame = 0;
  for (const Case& c : script) {
    b->transform().set_position(Vec3(c.x, 0, 0));
    frames();
    EXPECT_EQ(t->take(), c.expected) << "frame " << frame << " at x=" << c.x;
    ++frame;
  }
}

TEST_F(PhysicsTest, StayKeepsComingForABodyAtRest) {
  floor();
  TriggerLog* bin = trigger("Bin", Vec3(0, 1, 0), Vec3(3, 2, 3));
  plat::GameObject* b = dynamic_box("Crate", Vec3(0, 1.5f, 0), Vec3(0.5f));
  frames(300);
  ASSERT_TRUE(body(b)->is_sleeping());
  EXPECT_EQ(body(b)->velocity(), Vec3(0));
  bin->take();
  frames(5);
  EXPECT_EQ(bin->take(), Events(5, "stay:Crate"));
}

// "Wait, enable the collider and clear the flag": the overlap found by switching on must arrive in a
// later step, or the clear would wipe it out.
TEST_F(PhysicsTest, SwitchingOnReportsExistingOverlapInALaterStep) {
  box("Shelf", Vec3(0, 0, 0));
  plat::GameObject* ghost = engine.world().create("Ghost");
  auto* vol = ghost->add<plat::BoxCollider>();
  vol->set_trigger(true);
  vol->set_enabled(false);
  auto* flag = ghost->add<CollidingFlag>();
  frames(3);
  EXPECT_FALSE(flag->colliding);

  vol->set_enabled(true);
  flag->colliding = false;
  EXPECT_FALSE(flag->colliding);  // nothing synchronous
  frames();
  EXPECT_TRUE(flag->colliding);
}

TEST_F(PhysicsTest, PairsEndOnSwitchOffHideAndDestroy) {
  struct Case {
    const char* how;
    void (*end)(plat::GameObject* other);
    Events same_frame;  // events of the frame in which the pair is ended (before its physics step)
    Events next_frame;
  };
  const Case cases[] = {
      {"switch off",
       [](plat::GameObject* o) { o->get<plat::BoxCollider>()->set_enabled(false); },
       {"exit:Other"},
       {}},
      {"hide", [](plat::GameObject* o) { o->set_active(false); }, {"exit:Other"}, {}},
      // A destroy takes effect at the end of the frame: the step still sees it, the exit comes with
      // the destroy while the object can still be read.
      {"destroy", [](plat::GameObject* o) { plat::destroy(o); }, {"stay:Other", "exit:Other"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TriggerLog* t = trigger("Zone", Vec3(0));
    plat::GameObject* other = box("Other", Vec3(0.5f, 0, 0));
    const plat::Ref<plat::GameObject> other_ref(other);
    frames(2);
    ASSERT_EQ(t->take(), (Events{"enter:Other", "stay:Other"}));
    c.end(other);
    EXPECT_TRUE(t->events.empty()) << "no exit inside the call";
    frames();
    EXPECT_EQ(t->take(), c.same_frame);
    frames();
    EXPECT_EQ(t->take(), c.next_frame);
    plat::destroy(&t->object());
    if (other_ref && !other_ref->is_destroying()) plat::destroy(other_ref.get());
    frames();
  }
}

TEST_F(PhysicsTest, DestroyingTheTriggerTellsNoOneAndLeavesNoPair) {
  TriggerLog* t = trigger("Zone", Vec3(0));
  box("Other", Vec3(0));
  frames(2);
  plat::destroy(&t->object());
  frames();
  EXPECT_EQ(physics->trigger_pair_count(), 0u);
  EXPECT_EQ(plat::Log::error_count(), 0u);
}

TEST_F(PhysicsTest, CalledOnlyForNonTriggerCollidersOutsideItsOwnHierarchy) {
  TriggerLog* t = trigger("Ghost", Vec3(0));
  // The ghost's own child collider, another trigger, and a layer the matrix keeps apart: none report.
  box("GhostPart", Vec3(0.2f, 0, 0), Vec3(0.5f), 0, &t->object());
  trigger("OtherZone", Vec3(0.3f, 0, 0));
  box("FloorTile", Vec3(-0.3f, 0, 0), Vec3(0.5f), TestLayers::FloorLayer);
  physics->set_layer_collision(plat::LayerMask::IgnoreRay, TestLayers::FloorLayer, false);
  // A sphere on the default layer does.
  plat::GameObject* s = engine.world().create("Ball");
  s->add<plat::SphereCollider>()->set_radius(0.25f);
  frames();
  EXPECT_EQ(t->take(), (Events{"enter:Ball"}));
}

TEST_F(PhysicsTest, EventsComeInTheOrderThePairsBegan) {
  TriggerLog* t = trigger("Zone", Vec3(0), Vec3(4));
  plat::GameObject* a = box("A", Vec3(10, 0, 0), Vec3(0.5f));
  plat::GameObject* b = box("B", Vec3(12, 0, 0), Vec3(0.5f));
  plat::GameObject* c = box("C", Vec3(14, 0, 0), Vec3(0.5f));
  b->transform().set_position(Vec3(0.5f, 0, 0));
  frames();
  a->transform().set_position(Vec3(-0.5f, 0, 0));
  frames();
  EXPECT_EQ(t->take(), (Events{"enter:B", "stay:B", "enter:A"}));
  // B leaves while C comes: B's exit (older pair) before C's enter, so a one-flag reader ends set.
  b->transform().set_position(Vec3(12, 0, 0));
  c->transform().set_position(Vec3(0, 0.5f, 0));
  frames();
  EXPECT_EQ(t->take(), (Events{"exit:B", "stay:A", "enter:C"}));
}

TEST_F(PhysicsTest, ExactShapesNotBoundingBoxes) {
  // A box turned 45 degrees: its bounding box reaches the sphere, the box itself does not.
  TriggerLog* t = trigger("Zone", Vec3(0), Vec3(2));
  t->object().transform().set_euler_angles(Vec3(0, 45, 0));
  plat::GameObject* s = engine.world().create("Ball");
  s->add<plat::SphereCollider>()->set_radius(0.2f);
  s->transform().set_position(Vec3(1.05f, 0, 1.05f));  // inside the turned box's bounds, outside the box
  frames();
  EXPECT_TRUE(t->take().empty());
  s->transform().set_position(Vec3(0.7f, 0, 0.7f));
  frames();
  EXPECT_EQ(t->take(), (Events{"enter:Ball"}));
}

TEST_F(PhysicsTest, DestroyFromACallbackIsSafeAndTheVictimLeavesNextFrame) {
  TriggerLog* t = trigger("Exit", Vec3(0));
  t->object().add<Killer>();
  box("Customer", Vec3(0));
  frames();
  EXPECT_EQ(t->take(), (Events{"enter:Customer", "exit:Customer"}));
  EXPECT_EQ(engine.world().find("Customer"), nullptr);
  frames();
  EXPECT_TRUE(t->take().empty());
  EXPECT_EQ(plat::Log::error_count(), 0u);
}

TEST_F(PhysicsTest, SceneUnloadEndsPairsSilently) {
  TriggerLog* t = trigger("Zone", Vec3(0));
  box("Other", Vec3(0));
  frames();
  t->take();
  physics->on_scene_unload();
  EXPECT_EQ(physics->trigger_pair_count(), 0u);
  engine.world().unload_scene();
  EXPECT_EQ(plat::Log::error_count(), 0u);
}

// Pairs whose sides keep still are not tested again each step; moving or reshaping either side is.
TEST_F(PhysicsTest, StillPairsKeepTheirAnswerUntilEitherSideChanges) {
  TriggerLog* zone = trigger("Zone", Vec3(10, 0, 0));
  plat::GameObject* crate = box("Crate", Vec3(0, 0, 0), Vec3(0.5f));
  frames(3);
  EXPECT_EQ(zone->take(), Events{});
  zone->transform().set_position(Vec3(0.5f, 0, 0));  // the volume moves onto the crate
  frames(3);
  EXPECT_EQ(zone->take(), (Events{"enter:Crate", "stay:Crate", "stay:Crate"}));
  collider(crate)->set_size(Vec3(0.1f));  // shrunk out of the volume's reach without moving
  collider(crate)->set_center(Vec3(-1.4f, 0, 0));
  frames(2);
  EXPECT_EQ(zone->take(), Events{"exit:Crate"});
  collider(crate)->set_center(Vec3(0, 0, 0));
  frames(1);
  EXPECT_EQ(zone->take(), Events{"enter:Crate"});
  zone->transform().set_position(Vec3(10, 0, 0));
  frames(1);
  EXPECT_EQ(zone->take(), Events{"exit:Crate"});
}

// A collider switched off, moved and switched on again within one frame is a new record: what a volume
// knew of the old one (in its corner of the volume's bounds, outside its turned shape) is not reused.
TEST_F(PhysicsTest, AColliderRemadeInOneFrameIsTestedAnew) {
  TriggerLog* zone = trigger("Zone", Vec3(0));
  zone->transform().set_euler_angles(Vec3(0, 45, 0));  // bounds +-1.41, the shape a diamond
  plat::GameObject* crate = box("Crate", Vec3(0, 0, 0), Vec3(0.2f));
  frames(2);
  EXPECT_EQ(zone->take(), (Events{"enter:Crate", "stay:Crate"}));
  collider(crate)->set_enabled(false);
  crate->transform().set_position(Vec3(1.1f, 0, 1.1f));
  collider(crate)->set_enabled(true);
  crate->transform().set_position(Vec3(1.1f, 0, 1.1f));  // placed as often as the old record was
  frames(3);
  const Events got = zone->take();
  EXPECT_TRUE(std::find(got.begin(), got.end(), "enter:Crate") == got.end()) << "got " << got.size();
  EXPECT_TRUE(std::find(got.begin(), got.end(), "stay:Crate") == got.end());
}

// The pair bookkeeping on its own: an overlap given twice in one step is one pair (one enter, then
// one stay), never a second pair or a write past the pairs it holds.
TEST_F(PhysicsTest, AnOverlapGivenTwiceInAStepIsOnePair) {
  plat::Collider* zone = collider(box("Zone", Vec3(0)));
  plat::Collider* crate = collider(box("Crate", Vec3(5, 0, 0)));
  plat::TriggerTracker tracker;
  const std::vector<plat::TriggerTracker::Overlap> twice = {{zone, crate}, {zone, crate}};
  auto events = tracker.update(twice);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, plat::TriggerTracker::Kind::Enter);
  events = tracker.update(twice);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, plat::TriggerTracker::Kind::Stay);
  EXPECT_EQ(tracker.pair_count(), 1u);
}
