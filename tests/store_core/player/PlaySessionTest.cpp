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
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "store_core/save/SaveKeys.h"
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

// Runs a program with these arguments; `input` (a file) becomes its standard input.
int run(const std::vector<std::string>& args, const std::string& input = {}) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!input.empty()) posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  pid_t pid = 0;
  int status = 0;
  const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!started || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PlaySession : public ::testing::Test {
 protected:
  // `savedump --write` from the JSON text, into the test's save folder.
  void prepare(const std::string& dump) {
    folder_.write("fixture.json", dump);
    ASSERT_EQ(run({SAVEDUMP_BINARY, "--write", saves().string()}, (folder_ / "fixture.json").string()), 0);
  }
  int play(const std::string& script, double seconds) {
    folder_.write("script.json", script);
    return run({GROCER_BINARY, "--headless", "--seed", "7", "--save-dir", saves().string(), "--script",
                (folder_ / "script.json").string(), "--log", (folder_ / "game.log").string(), "--dump-state",
                (folder_ / "state.json").string(), "--for", std::to_string(seconds)});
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

}  // namespace
}  // namespace playertest
