// The per-frame update list: only kinds with an update of their own are visited, and a component gains or
// loses its update through showing and hiding, switching off and on, reparenting, creation and destruction
// during the update phase, always in (execution order, creation order).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

class UlReader : public plat::Component {
  PLAT_COMPONENT(UlReader)
  void on_update() override { note(object().name()); }
};
PLAT_REFLECT(UlReader) {}

// Updates through its base's override.
class UlDerived : public UlReader {
  PLAT_COMPONENT(UlDerived)
};
PLAT_REFLECT(UlDerived) {}

class UlStill : public plat::Component {
  PLAT_COMPONENT(UlStill)
  void on_start() override { note(object().name() + ".start"); }
};
PLAT_REFLECT(UlStill) {}

// Updates first and runs the test's action for the frame it is in.
class UlDriver : public plat::Component {
  PLAT_COMPONENT(UlDriver)
  inline static std::function<void(std::uint64_t)> act;
  void on_update() override {
    if (act) act(frame_now());
  }
};
PLAT_REFLECT(UlDriver) { t.order(-10); }

class UpdateListTest : public CoreTest {
 protected:
  UpdateListTest() {
    UlDriver::act = nullptr;
    world().create("driver")->add<UlDriver>();
    for (const char* n : {"a", "b", "c"}) readers.emplace_back(world().create(n)->add<UlReader>());
    step();  // the start phase
    trace().clear();
  }
  ~UpdateListTest() override { UlDriver::act = nullptr; }
  // One frame's updates, "a b c", without the frame numbers.
  std::string frame_updates() {
    trace().clear();
    step();
    std::string out;
    for (const std::string& t : trace()) {
      if (!out.empty()) out += ' ';
      out += t.substr(0, t.find('@'));
    }
    return out;
  }
  std::vector<plat::Ref<UlReader>> readers;
};

TEST_F(UpdateListTest, KindsKnowWhetherTheyHaveAnUpdate) {
  EXPECT_TRUE(plat::TypeInfo::of<UlReader>().has_update);
  EXPECT_TRUE(plat::TypeInfo::of<UlDerived>().has_update);
  EXPECT_FALSE(plat::TypeInfo::of<UlStill>().has_update);
  // A kind without an update still starts, and in creation order with the others.
  world().create("still")->add<UlStill>();
  world().create("d")->add<UlDerived>();
  EXPECT_EQ(frame_updates(), "still.start a b c d");
}

TEST_F(UpdateListTest, ChangesDuringTheUpdatePhaseKeepTheOrder) {
  struct Case {
    const char* what;
    std::function<void()> act;  // run by the driver before any reader's update
    const char* this_frame;
    const char* next_frame;
  };
  const std::vector<Case> cases = {
      {"hidden before its turn", [this] { readers[1]->object().set_active(false); }, "a c", "a c"},
      {"hidden and shown again",
       [this] {
         readers[1]->object().set_active(false);
         readers[1]->object().set_active(true);
       },
       "a b c", "a b c"},
      {"switched off", [this] { readers[2]->set_enabled(false); }, "a b", "a b"},
      {"switched off and on",
       [this] {
         readers[0]->set_enabled(false);
         readers[0]->set_enabled(true);
       },
       "a b c", "a b c"},
      {"under a hidden parent",
       [this] {
         plat::GameObject* hidden = world().create("hidden");
         hidden->set_active(false);
         readers[0]->object().set_parent(hidden);
       },
       "b c", "b c"},
      {"created: starts and updates next frame, after the older ones",
       [this] { world().create("n")->add<UlReader>(); }, "a b c", "a b c n"},
      // The last two make new readers, so they come last.
      {"component destroyed", [this] { plat::destroy(readers[2].get()); }, "a b c", "a b"},
      {"destroyed: updates until the frame ends", [this] { plat::destroy(&readers[1]->object()); }, "a b c",
       "a c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UlDriver::act = [&c, armed = true](std::uint64_t) mutable {
      if (armed) c.act();
      armed = false;
    };
    EXPECT_EQ(frame_updates(), c.this_frame);
    EXPECT_EQ(frame_updates(), c.next_frame);
    // Back to a, b, c for the next case.
    UlDriver::act = nullptr;
    for (const plat::Ref<UlReader>& r : readers)
      if (r && r->object().parent()) r->object().set_parent(nullptr);
    for (auto* o : world().roots())
      if (o->name() == "n" || o->name() == "hidden") plat::destroy(o);
    step();
    for (const char* n : {"a", "b", "c"}) {
      plat::GameObject* o = world().find(n);
      if (!o) o = world().create(n);
      if (!o->get<UlReader>()) o->add<UlReader>();
      o->set_active(true);
      o->get<UlReader>()->set_enabled(true);
    }
    readers.clear();
    for (const char* n : {"a", "b", "c"}) readers.emplace_back(world().find(n)->get<UlReader>());
    step();
  }
}

TEST_F(UpdateListTest, ShowingAgainComesBackInCreationOrder) {
  // Hidden for a while, then shown: it takes its old place, not the end of the list.
  readers[0]->object().set_active(false);
  EXPECT_EQ(frame_updates(), "b c");
  readers[0]->object().set_active(true);
  EXPECT_EQ(frame_updates(), "a b c");
  // A parent hidden and shown hides and shows everything below it.
  plat::GameObject* group = world().create("group");
  readers[1]->object().set_parent(group);
  readers[2]->object().set_parent(group);
  group->set_active(false);
  EXPECT_FALSE(readers[2]->object().active_in_hierarchy());
  EXPECT_EQ(frame_updates(), "a");
  group->set_active(true);
  EXPECT_TRUE(readers[2]->object().active_in_hierarchy());
  EXPECT_EQ(frame_updates(), "a b c");
  // Hidden before it ever started: it starts once shown, then updates in its place.
  plat::GameObject* late = world().create("late");
  late->set_active(false);
  late->add<UlReader>();
  plat::GameObject* later = world().create("later");
  later->add<UlReader>();
  EXPECT_EQ(frame_updates(), "a b c later");
  late->set_active(true);
  EXPECT_EQ(frame_updates(), "a b c late later");
}

TEST_F(UpdateListTest, TemplatesAndTheirCopies) {
  plat::GameObject* t = world().create_template("tmpl");
  t->add<UlReader>();
  plat::GameObject* inner = world().create_template("inner", t);
  inner->add<UlReader>();
  EXPECT_FALSE(inner->active_in_hierarchy());
  EXPECT_EQ(frame_updates(), "a b c");
  plat::GameObject* copy = world().instantiate(*t);
  EXPECT_TRUE(copy->active_in_hierarchy());
  EXPECT_TRUE(copy->child(0)->active_in_hierarchy());
  frame_updates();  // the copy starts
  EXPECT_EQ(frame_updates(), "a b c tmpl inner");
}

}  // namespace
}  // namespace coretest
