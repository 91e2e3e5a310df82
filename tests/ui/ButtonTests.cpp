// Click listeners added in code versus bindings set in scene data.
#include <climits>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Slider.h"
#include "tests/ui/TestTarget.h"
#include "tests/ui/UiFixture.h"

namespace uitest {
namespace {

using namespace plat;

// The world owns the objects, and the fixture keeps plain pointers to them. A test that destroys
// one must not use its pointer after the next step.
class ButtonTest : public UiTest {
 public:
  ButtonTest() {
    hud = canvas("HUD");
    systems = world().create("Systems");
    target = systems->add<Target>();
    b = button("Move", hud, 0, 0, 100, 50);
  }
  // Loads bindings as the scene loader does.
  bool load(UiEvent<>& ev, const char* json, std::string& err) {
    // Turns scene paths such as "@Systems:Target" into objects of this world, so those objects
    // must exist before a binding is loaded.
    PathResolver r(world());
    return Codec<UiEvent<>>::load(ev, Json::parse(json), r, err);
  }
  GameObject* hud;
  GameObject* systems;
  Target* target;
  Button* b;
};

TEST_F(ButtonTest, RemovingEveryListenerKeepsTheSceneBindings) {
  std::string err;
  // The binding carries a constant, so the click passes 7 to the method.
  ASSERT_TRUE(load(b->on_click, R"([{"target": "@Systems:Target", "method": "Add", "arg": 7}])", err)) << err;
  int code = 0;
  b->on_click.add_listener([&code] { ++code; });
  ASSERT_TRUE(ui_->click(*b));
  EXPECT_EQ(target->calls, 1);
  EXPECT_EQ(target->last_int, 7);
  EXPECT_EQ(code, 1);

  b->on_click.remove_all_listeners();  // the aim unbinding a context button
  EXPECT_EQ(b->on_click.listener_count(), 0u);
  ASSERT_TRUE(ui_->click(*b));
  EXPECT_EQ(target->calls, 2);  // the binding stays
  EXPECT_EQ(code, 1);
}

TEST_F(ButtonTest, OneListenerIsRemovedByItsId) {
  int a = 0, c = 0;
  auto id = b->on_click.add_listener([&a] { ++a; });
  b->on_click.add_listener([&c] { ++c; });
  // Removal goes by the id that add_listener returned, as two lambdas cannot be compared. The
  // other listener must keep its place and still run.
  b->on_click.remove_listener(id);
  b->on_click.remove_listener(id + 100);  // unknown: nothing happens
  ui_->click(*b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(c, 1);
}

// A listener added for a method says what it calls; one whose object is gone says nobody.
TEST_F(ButtonTest, ListenersTellWhatTheyCall) {
  b->on_click.add_listener(target, &Target::Hit, "Hit");
  b->on_click.add_listener([] {});
  auto calls = b->on_click.listener_calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].target, target);
  EXPECT_EQ(calls[0].method, "Hit");
  EXPECT_EQ(calls[1].target, nullptr);
  EXPECT_EQ(calls[1].method, "");
  ui_->click(*b);
  EXPECT_EQ(target->calls, 1);

  world().destroy(systems);
  step();
  calls = b->on_click.listener_calls();
  // The listener of the destroyed object stays in the list. Its target reads as null, while the
  // method name, which was stored as text, is kept.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].target, nullptr);
  EXPECT_EQ(calls[0].method, "Hit");
}

TEST_F(ButtonTest, ListenersChangedDuringAClickTakeEffectAfterIt) {
  // The place button's listener removes every listener of its own button and a new ghost adds one.
  std::vector<std::string> calls;
  // The listener removes itself while it is running and then goes on to use its captures, so the
  // event has to keep it alive until it returns.
  b->on_click.add_listener([&] {
    calls.push_back("place");
    b->on_click.remove_all_listeners();
    b->on_click.add_listener([&] { calls.push_back("next ghost"); });
  });
  b->on_click.add_listener([&] { calls.push_back("removed meanwhile"); });
  ui_->click(*b);
  // The removal counts at once, so the second listener is skipped in this click, while the one
  // just added waits for the next click.
  EXPECT_EQ(calls, (std::vector<std::string>{"place"}));
  ui_->click(*b);
  EXPECT_EQ(calls, (std::vector<std::string>{"place", "next ghost"}));
}

TEST_F(ButtonTest, ReceiversWhoseObjectIsGoneAreSkipped) {
  GameObject* fixture = world().create("Fixture");
  Target* aimed = fixture->add<Target>();
  b->on_click.add_listener(aimed, &Target::Hit);  // a method listener holds a Ref
  int owned = 0;
  // A lambda tells nothing about the object it depends on, so the owner is passed beside it and
  // the event can skip the lambda once that object is gone.
  b->on_click.add_listener([&owned] { ++owned; }, Ref<GameObject>(fixture));
  b->on_click.bindings.push_back(UiBinding{Ref<Object>(aimed), "Hit", {}});
  ui_->click(*b);
  // Two calls: one from the method listener and one from the scene binding. The lambda counts
  // apart.
  EXPECT_EQ(aimed->calls, 2);
  EXPECT_EQ(owned, 1);

  world().destroy(fixture);
  step();  // freed at the end of the frame
  // The click still succeeds when its receivers are gone. From here aimed points to a freed
  // component, so the test reads the lambda's counter instead.
  EXPECT_TRUE(ui_->click(*b));
  EXPECT_EQ(owned, 1);
}

TEST_F(ButtonTest, AFailingListenerIsLoggedAndTheOthersStillRun) {
  Ref<Target> dead;
  {
    GameObject* gone = world().create("Gone");
    // The reference is taken while the component exists and outlives it, which leaves a Ref that
    // has lost its object.
    dead = gone->add<Target>();
    world().destroy(gone);
    step();
  }
  int after = 0;
  // Added without an owner, so the event cannot know that it depends on a dead object and runs it.
  // The failure must be caught per listener, or the second one would not be reached.
  b->on_click.add_listener([dead] { dead->Hit(); });  // calls through a dead reference
  b->on_click.add_listener([&after] { ++after; });
  expect_errors(1);  // the failed receiver
  ui_->click(*b);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(Log::count_containing("interface event receiver failed: call through a destroyed reference"), 1u);
}

TEST_F(ButtonTest, ATemplateCopyGetsItsBindingsRemappedButNotTheCodeListeners) {
  GameObject* tmpl = world().create_template("Card");
  auto* tmpl_target = tmpl->add<Target>();
  GameObject* tb = world().create_template("Buy", tmpl);
  auto* tmpl_button = tb->add<Button>();
  tmpl_button->on_click.bindings.push_back(UiBinding{Ref<Object>(tmpl_target), "Hit", {}});
  int code = 0;
  tmpl_button->on_click.add_listener([&code] { ++code; });

  // The binding points into the template, so the copy must point to the matching component of its
  // own tree; otherwise a click on the card would act on the template.
  GameObject* copy = world().instantiate(*tmpl);
  auto* copy_button = copy->find("Buy")->get<Button>();
  ASSERT_EQ(copy_button->on_click.bindings.size(), 1u);
  EXPECT_EQ(copy_button->on_click.bindings[0].target.get(), copy->get<Target>());
  EXPECT_EQ(copy_button->on_click.listener_count(), 0u);
  // Invoked directly, because the copy was not placed under a canvas where it could be clicked.
  copy_button->on_click.invoke();
  EXPECT_EQ(copy->get<Target>()->calls, 1);
  // Had the target not been remapped, this count would be 1 and the copy's 0.
  EXPECT_EQ(tmpl_target->calls, 0);
  EXPECT_EQ(code, 0);
}

TEST_F(ButtonTest, BindingsLoadFromSceneDataOrSayWhatIsWrong) {
  // Has to exist before the rows are loaded, as some of them name it by its path under HUD.
  GameObject* panel = rect("Settings", hud, 0, 100, 200, 200);
  struct Row {
    const char* json;
    const char* error;  // nullptr: loads
  };
  // Faults are to be found while loading and not at the first click: an unknown method, an
  // argument of the wrong kind, one missing or too many, a path without object, and a misspelt
  // member such as "args".
  const Row rows[] = {
      {R"([{"target": "@Systems:Target", "method": "Hit"}])", nullptr},
      {R"([{"target": "@Systems", "method": "Add", "arg": 3}])", nullptr},  // first component with it
      {R"([{"target": "@HUD/Settings", "method": "SetActive", "arg": false}])", nullptr},
      {R"([{"target": "@Systems:Target", "method": "Fly"}])", "Target has no method \"Fly\""},
      {R"([{"target": "@Systems", "method": "Fly"}])", "no component on @Systems has a method \"Fly\""},
      {R"([{"target": "@Systems:Target", "method": "Add", "arg": 2.5}])", "Target.Add needs a whole number"},
      {R"([{"target": "@Systems:Target", "method": "Hit", "arg": 1}])", "Target.Hit takes no argument"},
      {R"([{"target": "@HUD/Settings", "method": "SetActive"}])", "needs true or false"},
      {R"([{"target": "@Nowhere", "method": "Hit"}])", "no object at Nowhere"},
      {R"([{"target": "@Systems:Target", "method": "Hit", "args": 1}])", "no member \"args\""},
      {R"([{"method": "Hit"}])", "needs \"target\" and \"method\""},
      {R"({"target": "@Systems:Target", "method": "Hit"})", "expected a list"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    // A new event and message for each row, so that nothing from the row before can affect the
    // result.
    UiEvent<> ev;
    std::string err;
    const bool ok = load(ev, row.json, err);
    EXPECT_EQ(ok, row.error == nullptr) << err;
    if (row.error) {
      // Looks for a part of the message, so the text around it may change.
      EXPECT_NE(err.find(row.error), std::string::npos) << err;
    }
  }

  // A loaded "Close" binding hides its panel.
  std::string err;
  ASSERT_TRUE(
      load(b->on_click, R"([{"target": "@HUD/Settings", "method": "SetActive", "arg": false}])", err));
  ui_->click(*b);
  EXPECT_FALSE(panel->active_self());
}

TEST_F(ButtonTest, ABindingWithoutArgumentGetsTheEventsValue) {
  auto* s = rect("Slider", hud, 0, 200, 200, 20)->add<Slider>();
  PathResolver r(world());
  std::string err;
  ASSERT_TRUE(Codec<UiEvent<float>>::load(s->on_value_changed,
                                          Json::parse(R"([{"target": "@Systems:Target", "method": "SetValue"},
                                                          {"target": "@Systems:Target", "method": "Add", "arg": 4}])"),
                                          r, err))
      << err;
  // One change calls both bindings: SetValue has no constant and receives 0.75, while Add keeps
  // its own 4 whatever the slider says.
  s->set_value(0.75f);
  EXPECT_EQ(target->last_float, 0.75f);
  EXPECT_EQ(target->last_int, 4);
  EXPECT_EQ(target->calls, 2);

  // A whole-number method gets the slider's value without its fraction, kept within int.
  ASSERT_TRUE(Codec<UiEvent<float>>::load(
      s->on_value_changed, Json::parse(R"([{"target": "@Systems:Target", "method": "Add"}])"), r, err))
      << err;
  // The range is widened so that the huge values below lie inside it and reach the binding as they
  // are.
  s->min_value = -1e30f;
  s->max_value = 1e30f;
  // The fraction is cut towards zero, so -2.9 gives -2 and not -3. A float beyond the range of int
  // has no defined conversion in C++, so 1e20 has to be held at INT_MAX before the cast.
  const std::pair<float, int> values[] = {{2.9f, 2}, {-2.9f, -2}, {1e20f, INT_MAX}, {-1e20f, INT_MIN}};
  for (const auto& [value, got] : values) {
    s->set_value(value);
    EXPECT_EQ(target->last_int, got) << value;
  }
  // A constant that does not fit the method is refused when the scene loads.
  EXPECT_FALSE(Codec<UiEvent<float>>::load(
      s->on_value_changed,
      Json::parse(R"([{"target": "@Systems:Target", "method": "Add", "arg": 10000000000}])"), r, err));
  // Unlike a slider value, a constant is not clamped: ten thousand million is above INT_MAX, so
  // loading fails with a message.
  EXPECT_NE(err.find("out of range"), std::string::npos) << err;
}

}  // namespace
}  // namespace uitest
