// Play sessions through the game binary, written as a test author who knows only the binary would:
// a save prepared with `savedump --write`, a script that addresses objects by their save identity or
// interface path, then the save, the log and the state dump read back. Real SQLite store, real
// physics, the shipped scene.
//
// 1. A store saved with one box of cola and one empty shelf unit: walk to the box, face it, pick it
//    up, face the unit's third bar and fill it. The save then holds the six items on that bar and the
//    two left in the box.
// 2. A first run: the naming panel's field is focused, typed into and submitted; the state dump shows
//    the typed name in the field.
// 3. In a cross build (arm64 under emulation), session 1 ending with a drop of the box, played by the
//    host's own build and by this one: the two saves agree.
//
// In a cross build the game and savedump run under the same emulator as the tests.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "store_core/save/SaveKeys.h"
#include "tests/Emulator.h"
#include "tests/save/TempFolder.h"

extern char** environ;

namespace playertest {
namespace {

using json = nlohmann::json;
using plat::SaveStore;

// The player starts at (1.5, 0, 8) looking along -x; the box lies 2.5 m ahead, the shelf unit 4.5 m
// ahead with its front towards the player.
constexpr const char* kBoxAndShelf = R"({"files": [
  {"file": "save.zqs", "entries": [
    {"key": "Tutorial", "type": "bool", "value": false},
    {"key": "Balance", "type": "float", "value": 700},
    {"key": "prefabData", "type": "string_list", "value": ["box-0001"]},
    {"key": "box-0001pos", "type": "vec3", "value": [-1.0, 0.0, 8.0]},
    {"key": "shelfData", "type": "string_list", "value": ["unit-0001"]},
    {"key": "unit-0001myType", "type": "string", "value": "Shelf - Single"},
    {"key": "unit-0001pos", "type": "vec3", "value": [-3.0, 0.0, 8.0]},
    {"key": "unit-0001rot", "type": "quat", "value": [0, 0.70710677, 0, 0.70710677]}]},
  {"file": "slotData.zqs", "entries": [
    {"key": "box-0001BoxSlot01", "type": "string", "value": "Cola"},
    {"key": "box-0001BoxSlot02", "type": "string", "value": "Cola"},
    {"key": "box-0001BoxSlot03", "type": "string", "value": "Cola"},
    {"key": "box-0001BoxSlot04", "type": "string", "value": "Cola"},
    {"key": "box-0001BoxSlot05", "type": "string", "value": "Cola"},
    {"key": "box-0001BoxSlot06", "type": "string", "value": "Cola"},
    {"key": "box-0001BoxSlot07", "type": "string", "value": "Cola"},
    {"key": "box-0001BoxSlot08", "type": "string", "value": "Cola"}]}
]})";

// Each step waits for the one before: a walk or a turn holds the events after it until it is done.
constexpr const char* kFillScript = R"([
  {"at": 0.5, "walk_to": {"id": "box-0001"}, "within": 1.6, "timeout": 5},
  {"at": 0.5, "face": {"id": "box-0001"}},
  {"at": 0.5, "click": "UI/HUD/Context/PickUp"},
  {"at": 0.5, "face": {"id": "unit-0001", "child": "Bar03"}},
  {"at": 0.5, "click": "UI/HUD/Context/Fill/Button"}
])";

// Runs a program with these arguments; `input` (a file) becomes its standard input, its standard
// output goes to the file `output` when given.
int run(const std::vector<std::string>& args, const std::string& input = {}, const std::string& output = {}) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!input.empty()) posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  if (!output.empty())
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  int status = 0;
  const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!started || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One build's game and savedump, as command lines: this build's own, or another build's.
struct Build {
  std::vector<std::string> grocer, savedump;
};
Build this_build() {
  return {gametest::own_program({GROCER_BINARY}), gametest::own_program({SAVEDUMP_BINARY})};
}

std::vector<std::string> with(std::vector<std::string> command, const std::vector<std::string>& args) {
  command.insert(command.end(), args.begin(), args.end());
  return command;
}

// `savedump --write` from the JSON text, into folder/saves.
int prepare_saves(const TempFolder& folder, const std::string& dump, const Build& build) {
  folder.write("fixture.json", dump);
  return run(with(build.savedump, {"--write", (folder / "saves").string()}),
             (folder / "fixture.json").string());
}

int play_session(const TempFolder& folder, const std::string& script, double seconds, const Build& build) {
  folder.write("script.json", script);
  return run(with(build.grocer,
                  {"--headless", "--seed", "7", "--save-dir", (folder / "saves").string(), "--script",
                   (folder / "script.json").string(), "--log", (folder / "game.log").string(), "--dump-state",
                   (folder / "state.json").string(), "--for", std::to_string(seconds)}));
}

class PlaySession : public ::testing::Test {
 protected:
  // `savedump --write` from the JSON text, into the test's save folder.
  void prepare(const std::string& dump) { ASSERT_EQ(prepare_saves(folder_, dump, this_build()), 0); }
  int play(const std::string& script, double seconds) {
    return play_session(folder_, script, seconds, this_build());
  }
  std::filesystem::path saves() const { return folder_ / "saves"; }
  std::string log() const { return folder_.read("game.log"); }
  json state() const { return json::parse(folder_.read("state.json"), nullptr, false); }

  TempFolder folder_;
};

TEST_F(PlaySession, ABoxCarriedToAShelfIsFilledIntoItAndSaved) {
  prepare(kBoxAndShelf);
  ASSERT_EQ(play(kFillScript, 8), 0) << log();

  SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves()));
  int on_bar = 0;
  for (int s = 1; s <= 6; ++s)
    on_bar += store.load<std::string>("unit-0001Bar03_S0" + std::to_string(s),
                                      game::SaveKeys::kShelfSlotFile) == std::optional<std::string>("Cola");
  EXPECT_EQ(on_bar, 6) << log();
  int in_box = 0;
  for (const auto& key : store.keys(game::SaveKeys::kSlotDataFile)) in_box += key.rfind("box-0001", 0) == 0;
  EXPECT_EQ(in_box, 2);

  // What the log and the dump tell a test author: the click and what it called, the toast, the box in
  // the player's hands.
  const std::string text = log();
  EXPECT_NE(text.find("click 'UI/HUD/Context/PickUp' -> BoxDataHolder.PickUp"), std::string::npos) << text;
  EXPECT_NE(text.find("toast \"添加项目 x6\""), std::string::npos) << text;
  EXPECT_NE(text.find("save: delete 'box-0001BoxSlot06' in 'slotData.zqs'"), std::string::npos) << text;
  const json doc = state();
  ASSERT_TRUE(doc.is_object());
  bool box_in_hand = false;
  for (const auto& o : doc["objects"])
    if (o["id"] == "box-0001") box_in_hand = o["path"].get<std::string>().rfind("PlayerRig/", 0) == 0;
  EXPECT_TRUE(box_in_hand) << doc["objects"].dump();
}

TEST_F(PlaySession, TheNamingPanelTakesTypedText) {
  ASSERT_EQ(play(R"([{"at": 0.5, "focus": "UI/NamePanel/Frame/Input"},
                     {"at": 0.6, "type": "Corner Shopx"},
                     {"at": 0.7, "backspace": 1},
                     {"at": 0.8, "submit": true}])",
                 1),
            0)
      << log();
  const json doc = state();
  ASSERT_TRUE(doc.is_object());
  std::string typed = "(no field)";
  for (const auto& e : doc["interface"])
    if (e["path"] == "UI/NamePanel/Frame/Input") typed = e["text"];
  EXPECT_EQ(typed, "Corner Shop");
  EXPECT_EQ(doc["scene"], "MainShopScene");
}

#ifdef GAME_HOST_GROCER
// A cross build (arm64 under emulation): the same seeded session played by the host's own build of
// these sources (GAME_HOST_BUILD_DIR, x86-64) and by this build's game must save the same. Money,
// prices, experience, levels and every item and list key are our own float32 arithmetic, built
// without fused multiply-adds on both: they must match bit for bit. Positions and rotations come out
// of the physics library, whose build for each processor may order or fuse its float operations
// differently: within kPhysicsTolerance. Each build's own savedump writes the prepared save and reads
// the result.

constexpr double kPhysicsTolerance = 1e-4;

// Session 1, then look down and drop the box with its two items: it falls and lands on the floor.
constexpr const char* kFillAndDropScript = R"([
  {"at": 0.5, "walk_to": {"id": "box-0001"}, "within": 1.6, "timeout": 5},
  {"at": 0.5, "face": {"id": "box-0001"}},
  {"at": 0.5, "click": "UI/HUD/Context/PickUp"},
  {"at": 0.5, "face": {"id": "unit-0001", "child": "Bar03"}},
  {"at": 0.5, "click": "UI/HUD/Context/Fill/Button"},
  {"at": 4.9, "click": "UI/PricePanel/Frame/Close"},
  {"at": 5.0, "axis": "Mouse Y", "value": -1},
  {"at": 5.3, "axis": "Mouse Y", "value": 0},
  {"at": 6.0, "click": "UI/HUD/Context/Drop"}
])";

// file -> key -> {"type": ..., "value": ...} of one savedump print.
std::map<std::string, std::map<std::string, json>> entries_of(const json& dump) {
  std::map<std::string, std::map<std::string, json>> files;
  for (const json& f : dump.at("files")) {
    auto& keys = files[f.at("file").get<std::string>()];
    for (const json& e : f.value("entries", json::array()))
      keys[e.at("key").get<std::string>()] = {{"type", e.at("type")}, {"value", e.at("value")}};
  }
  return files;
}

bool from_physics(const std::string& key, const json& entry) {
  const std::string type = entry.at("type").get<std::string>();
  return (type == "vec3" || type == "quat") && (key.ends_with("pos") || key.ends_with("rot"));
}

// The largest difference between two same-sized arrays of numbers; infinity when they cannot be compared.
double largest_difference(const json& a, const json& b) {
  if (!a.is_array() || !b.is_array() || a.size() != b.size()) return INFINITY;
  double most = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a[i].is_number() || !b[i].is_number()) return a[i] == b[i] ? most : INFINITY;
    most = std::max(most, std::abs(a[i].get<double>() - b[i].get<double>()));
  }
  return most;
}

struct Played {
  int game_rc = -1, dump_rc = -1;
  std::string log;
  json dump;
};

Played play_and_dump(const Build& build) {
  TempFolder folder;
  Played p;
  if (prepare_saves(folder, kBoxAndShelf, build) != 0) return p;
  p.game_rc = play_session(folder, kFillAndDropScript, 14, build);
  p.log = folder.read("game.log");
  p.dump_rc = run(with(build.savedump, {(folder / "saves").string()}), {}, (folder / "dump.json").string());
  p.dump = json::parse(folder.read("dump.json"), nullptr, false);
  return p;
}

TEST(CrossTargetPlaySession, TheHostAndThisTargetSaveTheSameSession) {
  for (const char* path : {GAME_HOST_GROCER, GAME_HOST_SAVEDUMP})
    ASSERT_TRUE(std::filesystem::exists(path))
        << path << " is missing: build the host's tests first (cmake --build --preset dev)";
  const Played host = play_and_dump(Build{{GAME_HOST_GROCER}, {GAME_HOST_SAVEDUMP}});
  const Played here = play_and_dump(this_build());
  ASSERT_EQ(host.game_rc, 0) << host.log;
  ASSERT_EQ(here.game_rc, 0) << here.log;
  ASSERT_EQ(host.dump_rc, 0);
  ASSERT_EQ(here.dump_rc, 0);
  ASSERT_FALSE(host.dump.is_discarded());
  ASSERT_FALSE(here.dump.is_discarded());

  const auto a = entries_of(host.dump), b = entries_of(here.dump);
  std::ostringstream wrong, close;
  int compared = 0;
  auto files = a;
  for (const auto& [name, keys] : b) files[name];
  for (const auto& [name, unused] : files) {
    const auto& ka = a.count(name) ? a.at(name) : std::map<std::string, json>{};
    const auto& kb = b.count(name) ? b.at(name) : std::map<std::string, json>{};
    auto keys = ka;
    for (const auto& [key, e] : kb) keys[key];
    for (const auto& [key, unused_entry] : keys) {
      const std::string where = name + " " + key;
      if (!ka.count(key) || !kb.count(key)) {
        wrong << where << ": only in the " << (ka.count(key) ? "host's" : "target's") << " save\n";
        continue;
      }
      ++compared;
      const json &ea = ka.at(key), &eb = kb.at(key);
      if (ea.at("type") != eb.at("type")) {
        wrong << where << ": " << ea.at("type") << " on the host, " << eb.at("type") << " here\n";
      } else if (from_physics(key, ea)) {
        const double by = largest_difference(ea.at("value"), eb.at("value"));
        if (by > kPhysicsTolerance)
          wrong << where << ": " << ea.at("value").dump() << " vs " << eb.at("value").dump() << ", by " << by
                << " (physics, more than " << kPhysicsTolerance << ")\n";
        else if (by > 0)
          close << where << ": by " << by << "\n";
      } else if (ea.at("value").dump() != eb.at("value").dump()) {
        wrong << where << ": " << ea.at("value").dump() << " vs " << eb.at("value").dump();
        const auto numbers = [](const json& v) { return v.is_array() ? v : json::array({v}); };
        const double by = largest_difference(numbers(ea.at("value")), numbers(eb.at("value")));
        if (std::isfinite(by)) wrong << ", by " << by;
        wrong << " (must match bit for bit)\n";
      }
    }
  }
  EXPECT_GT(compared, 20) << "the session saved next to nothing";
  // The box fell and landed somewhere of the physics' choosing: it is no longer where the save put it.
  bool dropped = false;
  for (const auto& [name, keys] : a)
    if (auto it = keys.find("box-0001pos"); it != keys.end())
      dropped = it->second.at("value") != json::array({-1.0, 0.0, 8.0});
  EXPECT_TRUE(dropped) << "the box was not dropped:\n" << host.log;
  EXPECT_TRUE(wrong.str().empty()) << "keys that differ between the host and this target:\n" << wrong.str();
  std::cout << compared << " keys compared; physics positions that differ within the tolerance:\n"
            << (close.str().empty() ? "none\n" : close.str());
}
#endif

}  // namespace
}  // namespace playertest
