/*
 * Feeds scene and template data, from short snippets and from the files under the test data
 * folder, through the loader and checks what comes out. Broken data must give exact messages and
 * leave the world empty; good data must give objects whose fields and references can be compared
 * one by one. The fixture owns an engine and a loader per test, while the log, the asset registry
 * and the list of created probes are reached through static calls and are therefore cleared around
 * each test. Snippets go through `build`, and whole scenes are first registered with the engine's
 * scene manager and then switched to by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Probes.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectDump.h"
#include "platform/scene/SceneLoader.h"

using namespace scene_test;
using plat::GameObject;
using plat::SceneErrors;
using plat::SceneLoader;

namespace {

// Both the fixture's loader and `register_scenes` get this root, so scenes, templates and assets
// named in the tests come from the same folder.
const std::filesystem::path kData = std::filesystem::path(GAME_SOURCE_DIR) / "tests/scene/data";

// Used as the failure text, so a failed check shows all the messages that did arrive.
std::string all(const SceneErrors& e) { return e.joined(); }

// Compares by distance, for values that pass through transforms or angle conversions and may
// differ in the last digits.
bool near(const plat::Vec3& a, const plat::Vec3& b) { return glm::length(a - b) < 1e-4f; }

class SceneLoaderTest : public ::testing::Test {
 protected:
  // Runs after the engine and loader members are constructed. Without the two clears, the exact
  // log counts and the list of created probes would include what an earlier test left behind.
  void SetUp() override {
    plat::Log::clear();
    Probe::created().clear();
    plat::Assets::current().register_kind(
        "testmat", [](const std::string&, const nlohmann::json& desc, std::string& error) {
          // The factory either returns an object or fills `error` and returns null. The "asset its
          // factory refuses" case relies on that text coming back behind the file name, as
          // "testmat/bad.json: color: expected [r, g, b, a]".
          auto m = std::make_unique<TestMaterial>();
          // A description without "color" yields a null value here, which is no array and so takes
          // the same error path as a list of the wrong length.
          const auto& c = desc.value("color", nlohmann::json());
          if (!c.is_array() || c.size() != 4) {
            error = "color: expected [r, g, b, a]";
            return std::unique_ptr<plat::Object>();
          }
          m->color = plat::Color{c[0], c[1], c[2], c[3]};
          // The cast to the base pointer is needed because the lambda's return type is deduced:
          // both returns must have exactly the same type.
          return std::unique_ptr<plat::Object>(std::move(m));
        });
  }
  // GoogleTest calls this before it destroys the fixture's members, so the assets are cleared
  // while the engine still exists.
  void TearDown() override { plat::Assets::current().clear(); }

  // Builds a scene from text the way SceneManager does; returns the mistakes.
  SceneErrors build(const std::string& text) {
    // The result of `build_scene_text` is not used; callers judge by the collected errors alone.
    // Whatever was built is unloaded before the build is closed, so many snippets can run one
    // after another on the same world.
    SceneErrors errors;
    engine.world().begin_scene_build();
    loader.build_scene_text(engine.world(), text, "snippet.json", errors);
    engine.world().unload_scene();
    engine.world().end_scene_build();
    return errors;
  }

  // Members are destroyed in reverse order, so the loader goes before the engine.
  plat::Engine engine;
  SceneLoader loader{kData};
};

// `json` is a std::string and not a plain literal because one case puts its text together at run
// time, with 100000 opening brackets.
struct BrokenCase {
  const char* what;
  std::string json;
  std::vector<std::string> fragments;  // one message must hold all of them
};

// Each case is built on its own and passes when at least one message holds all its fragments;
// further messages are allowed. The fragments name the file or object, the field and the reason,
// so a change to the loader's wording or to its paths shows up here.
TEST_F(SceneLoaderTest, EachKindOfMistakeGetsItsMessage) {
  const BrokenCase cases[] = {
      {"broken JSON",
       "{\n  \"objects\": [\n    { \"name\": \"A\" \n  ]\n}",
       {"snippet.json: broken JSON at line 4, column 3"}},
      {"nesting without end",
       "{\"objects\": " + std::string(100000, '['),
       {"snippet.json", "deeper than 128 levels"}},
      {"member given twice",
       R"({"objects": [{"name": "A", "pos": [0, 0, 0], "pos": [1, 1, 1]}]})",
       {"snippet.json", "member 'pos' is given twice"}},
      {"not a scene", R"({"things": []})", {"snippet.json", "objects", "{ \"objects\": [ object nodes ] }"}},
      {"unknown member of a scene",
       R"({"objects": [], "scene": "X"})",
       {"snippet.json", "scene", "unknown member"}},
      {"unknown node member",
       R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})",
       {"object 'A'", "postion", "unknown member"}},
      {"name with a slash", R"({"objects": [{"name": "A/B"}]})", {"name", "may not hold '/'"}},
      {"missing name", R"({"objects": [{"tag": "X"}]})", {"object '[0]'", "name: missing required field"}},
      {"layer out of range",
       R"({"objects": [{"name": "A", "layer": 40}]})",
       {"object 'A'", "layer", "0 to 31"}},
      {"rotation not Euler",
       R"({"objects": [{"name": "A", "rot": [0, 0]}]})",
       {"object 'A'", "rot", "Euler"}},
      {"children not a list", R"({"objects": [{"name": "A", "children": {}}]})", {"object 'A'", "children"}},
      {"unknown component",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probee"}]}]}]})",
       {"object 'A/B'", "components[0]", "unknown component 'Probee'"}},
      {"component without type",
       R"({"objects": [{"name": "A", "components": [{"count": 1}]}]})",
       {"object 'A'", "components[0]", "\"type\""}},
      {"enabled not a flag",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "enabled": 1}]}]})",
       {"Probe.enabled", "true or false"}},
      {"unknown field",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "cuont": 1}]}]})",
       {"object 'A'", "Probe.cuont", "Probe has no field 'cuont'"}},
      {"wrong type",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1.5}]}]})",
       {"object 'A'", "Probe.count", "expected a whole number"}},
      // Numbers that do not fit the field are refused, never wrapped or turned into infinity.
      {"whole number beyond int",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 3000000000}]}]})",
       {"object 'A'", "Probe.count", "3000000000 is out of range"}},
      {"whole number below int",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": -2147483649}]}]})",
       {"object 'A'", "Probe.count", "out of range"}},
      {"whole number beyond 64 bits",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 18446744073709551615}]}]})",
       {"object 'A'", "Probe.count", "out of range"}},
      {"number beyond a float",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": 1e39}]}]})",
       {"object 'A'", "Probe.speed", "beyond the range of a float"}},
      {"vector part beyond a float",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "offset": [0, -1e300, 0]}]}]})",
       {"object 'A'", "Probe.offset", "[1]", "beyond the range of a float"}},
      {"position beyond a float",
       R"({"objects": [{"name": "A", "pos": [1e40, 0, 0]}]})",
       {"object 'A'", "pos"}},
      {"enum value it does not have",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lane": 3}]}]})",
       {"object 'A'", "Probe.lane", "expected 0 to 2"}},
      {"negative enum value",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lane": -1}]}]})",
       {"object 'A'", "Probe.lane", "out of range"}},
      {"named enum by a number that wraps onto a value",
       R"({"objects": [{"name": "A", "components": [{"type": "Text", "alignment": 4294967297}]}]})",
       {"object 'A'", "Text.alignment", "expected one of"}},
      {"enum as a fraction",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lane": 1.0}]}]})",
       {"object 'A'", "Probe.lane", "expected a whole number"}},
      // Names that must match a method are checked at load, not when they are first used in play.
      {"animation event no component receives",
       R"({"objects": [{"name": "Eraser", "components": [{"type": "Animator", "states": [{"name": "Erase", "events": [{"time": 0.1, "method": "ShootParticel"}]}]}]}]})",
       {"object 'Eraser'", "Animator.states[0].events[0].method", "'ShootParticel', which no component"}},
      {"clip event no component receives",
       R"({"objects": [{"name": "Box", "components": [{"type": "ClipAnimation", "clips": [{"name": "Open"}, {"name": "Close", "events": [{"method": "Shut"}]}]}]}]})",
       {"object 'Box'", "ClipAnimation.clips[1].events[0].method", "'Shut'"}},
      {"wrong type in a record",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "rows": [{"name": "x", "price": "cheap"}]}]}]})",
       {"Probe.rows", "[0]: price: expected a number"}},
      {"unknown field in a record",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "rows": [{"nam": "x"}]}]}]})",
       {"Probe.rows", "Row has no field 'nam'"}},
      {"missing required field",
       R"({"objects": [{"name": "A", "components": [{"type": "Needs", "amount": 2}]}]})",
       {"object 'A'", "Needs.what", "missing required field"}},
      {"required field set to none",
       R"({"objects": [{"name": "A", "components": [{"type": "Needs", "what": null}]}]})",
       {"object 'A'", "Needs.what", "missing required field"}},
      {"path to nothing",
       R"({"objects": [{"name": "World", "children": [{"name": "Floor"}]}, {"name": "A", "components": [{"type": "Probe", "target": "@World/Flor"}]}]})",
       {"object 'A'", "Probe.target", "there is no object 'World/Flor'"}},
      {"path through twins",
       R"({"objects": [{"name": "P", "children": [{"name": "X"}, {"name": "X"}]}, {"name": "A", "components": [{"type": "Probe", "target": "@P/X"}]}]})",
       {"Probe.target", "ambiguous: 2 objects are named 'P/X'"}},
      {"list entry to nothing",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "points": ["@A", "@B"]}]}]})",
       {"Probe.points", "[1]: there is no object 'B'"}},
      {"component the object lacks",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "peer": "@A:Marker"}]}]})",
       {"Probe.peer", "object 'A' has no Marker"}},
      {"unknown type in a reference",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "peer": "@A:Nope"}]}]})",
       {"Probe.peer", "no component type 'Nope'"}},
      {"object without the referenced kind",
       R"({"objects": [{"name": "B"}, {"name": "A", "components": [{"type": "Probe", "peer": "@B"}]}]})",
       {"Probe.peer", "does not name a Probe"}},
      {"not a reference",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "A"}]}]})",
       {"Probe.target", "'A' is not a reference"}},
      {"bare @ in a scene",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "@"}]}]})",
       {"Probe.target", "'@' alone"}},
      {"list form in a single field",
       R"({"objects": [{"name": "A", "children": [{"name": "B"}], "components": [{"type": "Probe", "target": "@A/*"}]}]})",
       {"Probe.target", "@A/* gives a list; use it in a list field"}},
      {"list form matching nothing",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "points": "@A/Q*"}]}]})",
       {"Probe.points", "@A/Q* matches no object"}},
      {"star inside a path",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "points": "@A*/B"}]}]})",
       {"Probe.points", "'*' may only end the last name"}},
      {"missing template",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "prefab": "template:probe/Nope"}]}]})",
       {"object 'A'", "Probe.prefab",
        "there is no template 'probe/Nope' (no file templates/probe/Nope.json)"}},
      {"broken template",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "prefab": "template:probe/Broken"}]}]})",
       {"templates/probe/Broken.json: object 'Broken/Part': Probe.count: expected a whole number"}},
      {"template bases in a loop",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "prefab": "template:probe/Loop"}]}]})",
       {"templates/probe/Loop.json", "base", "loop: probe/Loop -> probe/Loop"}},
      {"template name leaving the folder",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "prefab": "template:../scenes/Good"}]}]})",
       {"Probe.prefab", "'../scenes/Good' is not a usable name"}},
      {"unknown asset kind",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "material": "asset:sound/x.wav"}]}]})",
       {"Probe.material", "unknown asset kind 'sound'"}},
      {"missing asset",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "material": "asset:testmat/none"}]}]})",
       {"Probe.material", "there is no asset 'testmat/none' (no file testmat/none.json)"}},
      {"asset its factory refuses",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "material": "asset:testmat/bad"}]}]})",
       {"testmat/bad.json: color: expected [r, g, b, a]"}},
      {"asset name leaving the folder",
       R"({"objects": [{"name": "A", "components": [{"type": "Probe", "material": "asset:testmat/../../../etc/passwd"}]}]})",
       {"Probe.material", "is not a usable name"}},
      {"repeat without {n}",
       R"({"objects": [{"name": "A", "children": [{"repeat": 2, "name": "S", "node": {}}]}]})",
       {"object 'A/(repeat)'", "name", "{n}"}},
      {"repeat count",
       R"({"objects": [{"repeat": 0, "name": "S{n}"}]})",
       {"(repeat)", "repeat", "from 1 to 1000"}},
  };
  for (const auto& c : cases) {
    // Adds the case's name to any failure inside the loop, since all the cases share the same
    // check lines.
    SCOPED_TRACE(c.what);
    const SceneErrors errors = build(c.json);
    // A case without any error ends the whole test here, whereas a wrong message at the end of the
    // loop body only marks it failed and lets the next case run.
    ASSERT_FALSE(errors.empty());
    bool found = false;
    for (const auto& m : errors.messages()) {
      // Reset for each message, so fragments spread over two messages do not count: "object 'A'"
      // in one and "unknown member" in another is no match.
      bool has_all = true;
      for (const auto& f : c.fragments) has_all = has_all && m.find(f) != std::string::npos;
      found = found || has_all;
    }
    EXPECT_TRUE(found) << all(errors);
  }
}

// The exact count catches both a loader that stops early and one that reports twice. Object A
// gives four: layer -1, the type "Nope", and the texts in `count` and `speed`. Object B gives one
// for the missing `Needs.what`, and its child C one for `active` being 1 instead of a flag.
TEST_F(SceneLoaderTest, CollectsEveryMistakeInOnePass) {
  const SceneErrors errors = build(R"({"objects": [
      {"name": "A", "layer": -1, "components": [{"type": "Nope"}, {"type": "Probe", "count": "x", "speed": "y"}]},
      {"name": "B", "components": [{"type": "Needs"}], "children": [{"name": "C", "active": 1}]}]})");
  EXPECT_EQ(errors.size(), 6u) << all(errors);
}

// Starts a broken scene by three routes: switched to directly, loaded at the end of a frame and
// loaded in the background. Each must leave an empty world, and a good scene must still start
// afterwards.
TEST_F(SceneLoaderTest, BrokenSceneRefusesToStartAndRunsNoHook) {
  auto& scenes = engine.scenes();
  // Returns the names of the scenes it registered; the comparison fixes their order too.
  const auto names = SceneLoader::register_scenes(scenes, kData);
  EXPECT_EQ(names, (std::vector<std::string>{"Broken", "Good"}));

  EXPECT_FALSE(scenes.switch_now(engine.world(), "Broken"));
  // The 4 in the summary line matches the four messages checked next.
  EXPECT_EQ(plat::Log::count_containing("scene 'Broken' cannot start: 4 mistakes in its data:"), 1u);
  // Each message must appear exactly once. The bad `speed` inside the template is reported under
  // the template's own file, and the scene field that uses the template gets a separate message,
  // so one wrong value accounts for two of the four.
  for (const char* m :
       {"scenes/Broken.json: object 'Second': Needs.what: missing required field",
        "scenes/Broken.json: object 'Second': Probe.target: there is no object 'Nowhere'",
        "templates/probe/CycleA.json: object 'CycleA': Probe.speed: expected a number",
        "scenes/Broken.json: object 'First': Probe.prefab: template 'probe/CycleA' has mistakes"})
    EXPECT_EQ(plat::Log::count_containing(m), 1u) << m;
  EXPECT_TRUE(engine.world().roots().empty());
  EXPECT_TRUE(Probe::created().empty());
  // CycleB loaded fine but points at the broken CycleA: it is dropped with it, and no template is left over.
  EXPECT_EQ(plat::Assets::current().find_template("probe/CycleA"), nullptr);
  // Leaving CycleB registered would keep a template whose reference leads to a dropped one.
  EXPECT_EQ(plat::Assets::current().find_template("probe/CycleB"), nullptr);
  EXPECT_EQ(engine.world().object_count(), 0u);

  EXPECT_EQ(scenes.active(), "") << "nothing is loaded";

  // The game goes on: a good scene still starts.
  plat::Log::clear();
  // The log was cleared just before, so the error count below covers this start alone.
  EXPECT_TRUE(scenes.switch_now(engine.world(), "Good"));
  EXPECT_EQ(scenes.active(), "Good");
  EXPECT_EQ(plat::Log::error_count(), 0u);

  // A broken scene loaded over a good one (at once, or in the background) leaves an empty world, and
  // the scene manager reports just that instead of the broken scene's name.
  const auto at_end_of_frame = [&] { scenes.load("Broken"); };
  // Keeps the returned handle and ticks the engine until the load has run. A failed load counts as
  // done as well: both flags must be set.
  const auto in_background = [&] {
    auto load = scenes.load_async("Broken");
    engine.tick(10'000'000);
    engine.tick(10'000'000);
    engine.tick(10'000'000);
    engine.tick(10'000'000);
    EXPECT_TRUE(load->done);
    EXPECT_TRUE(load->failed);
  };
  // The two lambdas have different types, so both are wrapped in std::function to share one list.
  for (const auto& how : {std::function<void()>(at_end_of_frame), std::function<void()>(in_background)}) {
    // Every round needs a good scene in place first; otherwise an empty world at the end would
    // prove nothing.
    ASSERT_TRUE(scenes.switch_now(engine.world(), "Good"));
    how();
    // For the end-of-frame route this is the only tick in the round, so the switch must have
    // happened by its end.
    engine.tick(10'000'000);
    EXPECT_EQ(scenes.active(), "");
    EXPECT_TRUE(engine.world().roots().empty());
  }
  // A name that was never registered fails at once: the handle is read without a tick in between.
  EXPECT_TRUE(scenes.load_async("Nowhere")->failed);
  plat::Log::clear();
}

// Numbers within a rounding step; everything else exactly.
void expect_same_data(const nlohmann::json& a, const nlohmann::json& b, const std::string& at) {
  // Walks both values in step, while `at` grows into the path shown on failure, such as
  // "scene.objects[0].components[1].enabled". Numbers are compared as doubles, so a whole number
  // and its floating form count as equal.
  if (a.is_number() && b.is_number()) {
    EXPECT_NEAR(a.get<double>(), b.get<double>(), 1e-4) << at;
  } else if (a.is_array() && b.is_array() && a.size() == b.size()) {
    // Equal sizes were checked above, so the index is valid in both arrays.
    for (std::size_t i = 0; i < a.size(); ++i)
      expect_same_data(a[i], b[i], at + "[" + std::to_string(i) + "]");
  } else if (a.is_object() && b.is_object() && a.size() == b.size()) {
    // With equal sizes, finding each key of `a` in `b` proves that both have the same keys; extra
    // keys cannot hide in `b`.
    for (auto it = a.begin(); it != a.end(); ++it) {
      // Must come before the lookup, because reading a missing key from a const JSON object is
      // undefined. On failure it leaves only this call, and the callers go on comparing.
      ASSERT_TRUE(b.contains(it.key())) << at << "." << it.key();
      expect_same_data(it.value(), b[it.key()], at + "." + it.key());
    }
  } else {
    // Reached by texts, flags and nulls, by values of different types, and by containers of
    // unequal size, which then fail as a whole.
    EXPECT_EQ(a, b) << at;
  }
}

// Goes full circle: loads a scene, dumps it, builds a scene from the dump and dumps that.
// Comparing the two dumps covers the fields the dump writes without listing them here.
TEST_F(SceneLoaderTest, ObjectDumpIsSceneDataThatLoadsBackTheSame) {
  auto& scenes = engine.scenes();
  SceneLoader::register_scenes(scenes, kData);
  ASSERT_TRUE(scenes.switch_now(engine.world(), "Good"));
  plat::World& w = engine.world();
  // Wraps the dumped roots in an "objects" list, the same outer shape a scene file has, so the
  // result can be handed to the loader unchanged.
  auto dump_scene = [&w] {
    nlohmann::json objects = nlohmann::json::array();
    for (GameObject* r : w.roots()) objects.push_back(plat::ObjectDump::of(*r));
    return nlohmann::json{{"objects", objects}};
  };
  // The JSON holds its own values and no pointers into the world, so it stays usable after the
  // scene is unloaded.
  const nlohmann::json first = dump_scene();
  // Fields by name, references as scene data writes them.
  const nlohmann::json& probe = first["objects"][0]["components"][0];
  EXPECT_EQ(probe["type"], "Probe");
  EXPECT_EQ(probe["count"], 3);
  EXPECT_EQ(probe["label"], "hello");
  EXPECT_EQ(probe["target"], "@World/Floor");
  // A reference to a component carries the type after the colon; a reference to an object, as in
  // `target`, is the path alone.
  EXPECT_EQ(probe["peer"], "@World/Camera:Probe");
  EXPECT_EQ(probe["prefab"], "template:probe/Crate");
  EXPECT_EQ(probe["material"], "asset:testmat/red");
  EXPECT_EQ(probe["markers"].size(), 3u);
  // Switched-off states must be written out, or the rebuilt scene would come up with them on.
  EXPECT_EQ(first["objects"][0]["components"][1]["enabled"], false);
  EXPECT_EQ(first["objects"][1]["children"][1]["active"], false);
  // The search text has a space after the colon, so it checks the layout of the text form as well
  // as the value.
  EXPECT_NE(plat::ObjectDump::text(*w.find("World/Floor")).find("\"tag\": \"Ground\""), std::string::npos);

  // Built again from the dump, the scene dumps the same.
  w.unload_scene();
  SceneErrors errors;
  // Unlike `build`, this leaves the scene loaded after the build is closed, because the second
  // dump needs it. The first scene had to be unloaded before, or its roots would appear in that
  // dump too.
  w.begin_scene_build();
  // The result is kept and checked only after `end_scene_build`, so a failed load does not leave
  // the build open.
  const bool built = loader.build_scene_text(w, first.dump(), "dump.json", errors);
  w.end_scene_build();
  ASSERT_TRUE(built) << all(errors);
  expect_same_data(first, dump_scene(), "scene");
  EXPECT_EQ(plat::Log::error_count(), 0u);
}

// Checks the values of one good scene field by field: plain fields, the ways of writing a
// reference, object settings and transforms, then which creation hooks ran and what survives a
// second load.
TEST_F(SceneLoaderTest, GoodSceneArrivesWithEveryReferenceResolved) {
  auto& scenes = engine.scenes();
  SceneLoader::register_scenes(scenes, kData);
  // The streamed text is evaluated only on failure, so `back()` is not called on a log that may be
  // empty after a good start.
  ASSERT_TRUE(scenes.switch_now(engine.world(), "Good")) << plat::Log::entries().back().text;
  plat::World& w = engine.world();

  GameObject* systems = w.find("Systems");
  GameObject* floor = w.find("World/Floor");
  GameObject* camera = w.find("World/Camera");
  // The checks below go through these pointers, so a missing object must end the test here.
  ASSERT_TRUE(systems && floor && camera);
  auto* p = systems->get<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->count, 3);
  EXPECT_EQ(p->speed, 1.5f);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "hello");
  EXPECT_TRUE(near(p->offset, {1, 2, 3}));
  // Compared as angles because a quaternion and its negative describe the same rotation.
  EXPECT_TRUE(near(plat::to_euler(p->turn), {0, 90, 0}));
  EXPECT_EQ(p->tint, (plat::Color{1, 0, 0, 128 / 255.0f}));
  ASSERT_EQ(p->rows.size(), 1u);
  EXPECT_EQ(p->rows[0].name, "Cola");
  // 1.29 has no exact float form, so this holds only if the loader rounds to the same float as the
  // literal.
  EXPECT_EQ(p->rows[0].price, 1.29f);

  // By path, by path and type, by the holder itself, by list and by name prefix.
  EXPECT_EQ(p->target.get(), floor);
  EXPECT_EQ(p->peer.get(), camera->get<Probe>());
  EXPECT_EQ(camera->get<Probe>()->target.get(), camera);
  EXPECT_EQ(systems->get<Needs>()->what.get(), systems);
  std::vector<std::string> point_names;
  for (auto& r : p->points) point_names.push_back(r ? r->name() : "<none>");
  EXPECT_EQ(point_names, (std::vector<std::string>{"Floor", "P01", "P02", "P03", "Extra"}));
  ASSERT_EQ(p->markers.size(), 3u);
  EXPECT_EQ(p->markers[2].get(), w.find("World/Points/P03")->get<Marker>());
  // By template (loaded inert) and by asset (built from its description).
  ASSERT_TRUE(p->prefab);
  EXPECT_TRUE(p->prefab->is_template());
  // Same pointer, not just equal content: the field refers to the registered template itself. The
  // material is checked the same way.
  EXPECT_EQ(p->prefab.get(), plat::Assets::current().find_template("probe/Crate"));
  ASSERT_TRUE(p->material);
  EXPECT_EQ(p->material.get(), plat::Assets::current().find("testmat", "red"));
  EXPECT_EQ(p->material->color, (plat::Color{1, 0, 0, 1}));

  // Object settings, repeats and transforms.
  EXPECT_EQ(floor->layer(), 7);
  EXPECT_EQ(floor->tag(), "Ground");
  EXPECT_TRUE(near(floor->transform().local_scale(), {20, 1, 20}));
  EXPECT_FALSE(camera->active_self());
  EXPECT_TRUE(near(camera->transform().position(), {0, 1.7f, -5}));
  EXPECT_TRUE(near(camera->transform().local_euler(), {10, 0, 0}));
  // The component is off, yet its `what` was resolved above: disabling it does not skip its
  // fields.
  EXPECT_FALSE(systems->get<Needs>()->enabled());
  EXPECT_TRUE(near(w.find("World/Points/P02")->transform().local_position(), {1, 0, 2}));

  // Creation hooks ran for active scene objects only: not the hidden camera, not the template.
  EXPECT_EQ(Probe::created(), (std::vector<std::string>{"Systems"}));

  // The template is kept across scene loads and not built again.
  GameObject* crate = p->prefab.get();
  // The switch replaces the scene's objects, so `systems` and `p` must not be used after it. The
  // template's pointer was saved beforehand, and the Probe is looked up again.
  ASSERT_TRUE(scenes.switch_now(w, "Good"));
  EXPECT_EQ(w.find("Systems")->get<Probe>()->prefab.get(), crate);
  EXPECT_EQ(plat::Log::error_count(), 0u);
}

// A reference from a template to something inside itself must lead into the copy, while one to
// another template or an asset must stay as it is.
TEST_F(SceneLoaderTest, TemplateCopyPointsIntoItselfAndKeepsOutsideReferences) {
  SceneErrors errors;
  GameObject* crate = loader.load_template(engine.world(), "probe/Crate", errors);
  ASSERT_NE(crate, nullptr) << all(errors);
  // The same pointer comes back, so a second request does not build a second template.
  EXPECT_EQ(loader.load_template(engine.world(), "probe/Crate", errors), crate);  // loaded once

  GameObject* copy = engine.world().instantiate(*crate);
  auto* p = copy->get<Probe>();
  GameObject* lid = copy->find("Lid");
  ASSERT_TRUE(p && lid);
  EXPECT_FALSE(copy->is_template());
  EXPECT_EQ(copy->layer(), 12);
  // Without remapping, this would still lead to `crate`. The same goes for the lid's references,
  // which must reach the copy's lid.
  EXPECT_EQ(p->target.get(), copy);
  EXPECT_EQ(p->peer.get(), lid->get<Probe>());
  EXPECT_EQ(lid->get<Probe>()->target.get(), lid);
  EXPECT_EQ(lid->get<Probe>()->peer.get(), lid->get<Probe>());
  ASSERT_EQ(p->points.size(), 3u);
  // Child 0 is passed over, so `points[0]` pairs with child 1 and `points[2]` with child 3, which
  // is Slot03.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(p->points[i].get(), copy->child(i + 1));
    EXPECT_EQ(p->markers[i].get(), copy->child(i + 1)->get<Marker>());
  }
  EXPECT_EQ(copy->child(3)->name(), "Slot03");
  EXPECT_TRUE(near(copy->child(3)->transform().local_position(), {0.2f, 0.1f, 0}));
  // Another template and an asset stay what they were.
  GameObject* dust = plat::Assets::current().find_template("probe/Dust");
  // Nothing here asked for this template; it was loaded because the crate refers to it.
  ASSERT_NE(dust, nullptr);
  EXPECT_EQ(p->prefab.get(), dust);
  // Each refers to the other, so loading must end despite the circle.
  EXPECT_EQ(dust->get<Probe>()->prefab.get(), crate);  // the two templates name each other
  EXPECT_EQ(p->material.get(), crate->get<Probe>()->material.get());
  EXPECT_EQ(p->material->color, (plat::Color{1, 0, 0, 1}));
}

// A derived template takes what its base has, changes parts of it and adds its own, and must come
// out as one object with its own name.
TEST_F(SceneLoaderTest, DerivedTemplateMergesOverItsBase) {
  SceneErrors errors;
  GameObject* big = loader.load_template(engine.world(), "probe/BigCrate", errors);
  ASSERT_NE(big, nullptr) << all(errors);
  EXPECT_EQ(big->name(), "BigCrate");
  EXPECT_EQ(big->layer(), 12);
  auto* p = big->get<Probe>();
  ASSERT_NE(p, nullptr);
  // The derived file's Probe data is merged into the inherited component; appending it would give
  // two.
  EXPECT_EQ(big->get_all<Probe>().size(), 1u);
  EXPECT_EQ(p->count, 5);  // added by the derived file
  // The inherited reference to itself must lead to the derived root, not to the base's.
  EXPECT_EQ(p->target.get(), big);
  std::vector<std::string> kids;
  for (GameObject* c : big->children()) kids.push_back(c->name());
  // The order counts: inherited children come first, then the new Handle. Only two slots remain,
  // matching the two markers below.
  EXPECT_EQ(kids, (std::vector<std::string>{"Lid", "Slot01", "Slot02", "Handle"}));
  EXPECT_TRUE(near(big->find("Lid")->transform().local_position(), {0, 1, 0}));
  EXPECT_EQ(big->find("Lid")->get<Probe>()->target.get(), big->find("Lid"));
  EXPECT_EQ(p->markers.size(), 2u);
}

}  // namespace
