// Templates: inert prototypes whose copies take every field and flag, keep every name, and point
// their internal references at the copy.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

struct TplRecord {
  PLAT_STRUCT(TplRecord)
  std::string ItemID;
  plat::Ref<plat::GameObject> model;
};
PLAT_REFLECT_STRUCT(TplRecord) {
  t.field("ItemID", &TplRecord::ItemID);
  t.field("model", &TplRecord::model);
}

// Declared early because slot and shelf refer to each other.
class TplShelf;
// Its back reference closes a loop with TplShelf::slots, so a copy has to redirect both
// directions.
class TplSlot : public plat::Component {
  PLAT_COMPONENT(TplSlot)
  plat::Ref<TplShelf> myParentShelf;
};
PLAT_REFLECT(TplSlot) { t.field("myParentShelf", &TplSlot::myParentShelf); }

// Holds references of several kinds, single, in a vector, inside a record and behind a shared
// pointer, so one copy exercises them together. The hooks write to the trace, which is how a test
// sees whether they ran.
class TplShelf : public plat::Component {
  PLAT_COMPONENT(TplShelf)
  std::string UniqueID;
  std::vector<plat::Ref<TplSlot>> slots;
  plat::Ref<plat::GameObject> outside;  // a scene object
  plat::Ref<plat::GameObject> dust;     // another template
  TplRecord record;                     // a record held by value
  std::shared_ptr<TplRecord> shared;    // a record the game may alias at run time
  // Not among the reflected fields below. It gets one position per on_create call, so a copy can
  // show where it stood when that hook ran.
  std::vector<plat::Vec3> seen_at_create;
  void on_create() override {
    note(object().name() + ".create");
    seen_at_create.push_back(transform().position());
  }
  void on_start() override { note(object().name() + ".start"); }
  void on_update() override { note(object().name() + ".update"); }
};
PLAT_REFLECT(TplShelf) {
  t.field("UniqueID", &TplShelf::UniqueID);
  t.field("slots", &TplShelf::slots);
  t.field("outside", &TplShelf::outside);
  t.field("dust", &TplShelf::dust);
  t.field("record", &TplShelf::record);
  t.field("shared", &TplShelf::shared);
}

// Builds the same tree for each test. The children are added in the order Bar0, Bar1, Label, and
// the tests rely on those being child 0, 1 and 2.
class TemplateTest : public CoreTest {
 protected:
  // "Shelving - Prefab" with bars Bar0, Bar1 (its slot switched off) and a hidden Label.
  TemplateTest() {
    // Floor is a scene object and Dust a separate template. Both lie outside the copied tree, so
    // references to them must survive a copy unchanged.
    floor_ = world().create("Floor");
    dust_ = world().create_template("Dust");
    templ_ = world().create_template("Shelving - Prefab");
    templ_->set_tag("Shelf");
    templ_->set_layer(6);
    shelf_ = templ_->add<TplShelf>();
    for (const char* n : {"Bar0", "Bar1"}) {
      plat::GameObject* bar = world().create_template(n, templ_);
      TplSlot* s = bar->add<TplSlot>();
      // Slot and shelf are linked both ways, and slots[i] belongs to child i.
      s->myParentShelf = shelf_;
      shelf_->slots.push_back(s);
    }
    shelf_->slots[1]->set_enabled(false);
    world().create("Label", templ_)->set_active(false);
    shelf_->outside = floor_;
    shelf_->dust = dust_;
    // The two records point at different bars, so a mix-up between the by-value and the shared
    // record would show.
    shelf_->record.model = templ_->child(0);
    shelf_->shared = std::make_shared<TplRecord>();
    shelf_->shared->model = templ_->child(1);
  }
  plat::GameObject* floor_;
  plat::GameObject* dust_;
  plat::GameObject* templ_;
  TplShelf* shelf_;
};

TEST_F(TemplateTest, TemplatesAreInert) {
  // Two frames give create, start and update hooks a chance to run, so an empty trace means
  // something.
  step(2);
  EXPECT_TRUE(trace().empty()) << "no hook runs on a template";
  EXPECT_FALSE(templ_->active_in_hierarchy());
  EXPECT_EQ(world().find_object_of_type<TplShelf>(), nullptr) << "templates are not in the scene";
  // Destroying a template is refused with a logged error. The frame stepped afterwards would
  // complete an ordinary destruction, so the check below is not made too early.
  plat::destroy(templ_);
  step();
  EXPECT_TRUE(plat::Ref<plat::GameObject>(templ_)) << "a template is never destroyed";
  EXPECT_EQ(errors_containing("templates are not destroyed"), 1u);
  expect_errors(1);
}

TEST_F(TemplateTest, CopiesTakeEveryValueAndPointInsideThemselves) {
  shelf_->UniqueID = "guid-1";  // identifiers are written onto the template before copying
  shelf_->record.ItemID = "milk";
  // Passing a component copies the whole tree it sits in and returns the matching component of the
  // copy.
  TplShelf* a = world().instantiate(*shelf_);
  // Changed after the first copy, so a still reading guid-1 proves that the copy holds its own
  // string.
  shelf_->UniqueID = "guid-2";
  // A second copy lets the checks below compare copies with each other as well as with the
  // template.
  TplShelf* b = world().instantiate(*shelf_);
  plat::GameObject* ao = &a->object();

  EXPECT_EQ(a->UniqueID, "guid-1");
  EXPECT_EQ(b->UniqueID, "guid-2");
  EXPECT_EQ(shelf_->UniqueID, "guid-2") << "the template keeps what was written for the last copy";
  EXPECT_EQ(a->record.ItemID, "milk");
  EXPECT_EQ(ao->tag(), "Shelf");
  EXPECT_EQ(ao->layer(), 6);

  // Every child keeps its name, order, active flag and its components' enabled flags.
  ASSERT_EQ(ao->child_count(), 3u);
  EXPECT_EQ(ao->child(0)->name(), "Bar0");
  EXPECT_EQ(ao->child(1)->name(), "Bar1");
  EXPECT_EQ(ao->child(2)->name(), "Label");
  EXPECT_FALSE(ao->child(2)->active_self());
  EXPECT_FALSE(ao->child(1)->get<TplSlot>()->enabled());

  // References inside the copied tree point at the copy; outside ones are kept.
  ASSERT_EQ(a->slots.size(), 2u);
  // Checks the loop in both directions: the copied shelf lists the copied slots, and these point
  // back to the copied shelf. A reference left on the template would fail here.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(a->slots[i].get(), ao->child(i)->get<TplSlot>());
    EXPECT_EQ(a->slots[i]->myParentShelf.get(), a);
    EXPECT_NE(a->slots[i].get(), b->slots[i].get());
  }
  EXPECT_EQ(a->record.model.get(), ao->child(0));
  EXPECT_EQ(a->outside.get(), floor_);
  EXPECT_EQ(a->dust.get(), dust_);
  // A shared record is copied with the tree, never shared with the template or another copy.
  ASSERT_TRUE(a->shared);
  EXPECT_NE(a->shared, shelf_->shared);
  EXPECT_NE(a->shared, b->shared);
  EXPECT_EQ(a->shared->model.get(), ao->child(1));
  // Redirecting must write to the copy alone, so after two copies the template's references still
  // lead to its own children.
  EXPECT_EQ(shelf_->shared->model.get(), templ_->child(1)) << "the template is left as it was";
  EXPECT_EQ(shelf_->slots[0]->myParentShelf.get(), shelf_);
}

TEST_F(TemplateTest, CopyForms) {
  // The template and the point both have a yaw of 90, so a copy under the point ends at 180, while
  // one without a parent stays at 90.
  templ_->transform().set_local_position({5, 0, 0});
  templ_->transform().set_local_euler({0, 90, 0});
  plat::GameObject* point = world().create("Point");
  point->transform().set_position({10, 0, 0});
  point->transform().set_euler_angles({0, 90, 0});
  enum class Form { TemplatePose, GivenPose, UnderParent, MovedToPoint };
  struct Case {
    const char* what;
    Form form;
    plat::Vec3 world_pos;
    float yaw;
  };
  // Under the point, the local offset (5, 0, 0) is turned by the yaw of 90 into (0, 0, -5), and
  // adding (10, 0, 0) gives (10, 0, -5). Moving to the point replaces the position but leaves the
  // yaw at 90 + 90 = 180.
  const Case cases[] = {
      {"no parent, the template's pose", Form::TemplatePose, {5, 0, 0}, 90},
      {"no parent, a given position and rotation", Form::GivenPose, {1, 2, 3}, 180},
      {"under a parent, keeping the template's local pose", Form::UnderParent, {10, 0, -5}, 180},
      {"under a point, then moved to its position", Form::MovedToPoint, {10, 0, 0}, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TplShelf* s = nullptr;
    switch (c.form) {
      case Form::TemplatePose:
        s = world().instantiate(*shelf_);
        break;
      case Form::GivenPose:
        // The given pose replaces the template's own, so neither x = 5 nor the yaw of 90 may show
        // in the result.
        s = world().instantiate(*shelf_, plat::Vec3(1, 2, 3), plat::euler({0, 180, 0}));
        break;
      case Form::UnderParent:
        s = world().instantiate(*shelf_, point);
        break;
      case Form::MovedToPoint:
        s = world().instantiate(*shelf_, point);
        s->transform().set_position(point->transform().position());
        break;
    }
    const plat::Vec3 p = s->transform().position();
    EXPECT_NEAR(p.x, c.world_pos.x, 1e-4f);
    EXPECT_NEAR(p.y, c.world_pos.y, 1e-4f);
    EXPECT_NEAR(p.z, c.world_pos.z, 1e-4f);
    // Compares the rotations by the angle between them, since one rotation can be written as
    // several Euler triples.
    EXPECT_NEAR(plat::angle_between(s->transform().rotation(), plat::euler({0, c.yaw, 0})), 0.0f, 0.05f);
    if (c.form == Form::GivenPose) {
      // No frame has been stepped since the copy was made, so on_create ran inside instantiate,
      // and exactly once.
      ASSERT_EQ(s->seen_at_create.size(), 1u);
      EXPECT_EQ(s->seen_at_create[0], plat::Vec3(1, 2, 3)) << "placed before its hooks run";
    }
  }
  // Copying a child of a scene object as a new root keeps its world pose.
  plat::GameObject* child = world().create("Child", point);
  // The point's yaw of 90 turns (0, 0, 2) into (2, 0, 0), so the child stands at (12, 0, 0) in the
  // world. A copy that took just the local pose would land at (0, 0, 2).
  child->transform().set_local_position({0, 0, 2});
  plat::GameObject* copy = world().instantiate(*child);
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_NEAR(glm::length(copy->transform().position() - child->transform().position()), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace coretest
