// Play sessions through the game binary on the shipped scene, with a save prepared by `savedump --write`:
// the player opens the store at the sign, walks round the counter into the register zone, taps the
// drawer in the register view (no customer yet), leaves the register and opens a door.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/save/TempFolder.h"

extern char** environ;

namespace registertest {
namespace {

using json = nlohmann::json;

constexpr const char* kStore = R"({"files": [{"file": "save.zqs", "entries": [
  {"key": "Tutorial", "type": "bool", "value": false},
  {"key": "Balance", "type": "float", "value": 700}]}]})";

// Each walk or turn holds the steps after it until it is done.
constexpr const char* kScript = R"([
  {"at": 0.5, "walk_to": "World/Store/Door/DoorOpener", "within": 1.5, "timeout": 10},
  {"at": 0.5, "face": "World/Store/Door/DoorOpener"},
  {"at": 0.5, "click": "UI/HUD/Context/Use"},
  {"at": 1.0, "walk_to": "World/Register/LeavePoint", "within": 0.4, "timeout": 15},
  {"at": 1.0, "walk_to": "World/Register/CashierZone", "within": 0.4, "timeout": 10},
  {"at": 10.0, "tap_object": "World/Register/CashRegister/Drawer"},
  {"at": 11.0, "click": "UI/HUD/Leave"},
  {"at": 11.5, "walk_to": "World/Store/Door/DoorLeft", "within": 2.0, "timeout": 15},
  {"at": 11.5, "face": "World/Store/Door/DoorLeft"},
  {"at": 11.5, "click": "UI/HUD/Context/Use"}
])";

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

class RegisterSession : public ::testing::Test {
 protected:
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
  // Position of the first log line containing `text`, or npos.
  std::size_t at(const std::string& text) const { return log().find(text); }

  TempFolder folder_;
};

TEST_F(RegisterSession, TheSignOpensTheStoreTheZoneSwitchesToTheRegisterAndADoorOpens) {
  prepare(kStore);
  ASSERT_EQ(play(kScript, 20), 0) << log();
  const std::size_t opened = at("toast \"商店营业!\"");
  const std::size_t drawer = at("toast \"NO CUSTOMER NEARBY!\"");
  const std::size_t left = at("click 'UI/HUD/Leave' -> CashierTrigger.LeaveCash");
  const std::size_t door =
      at("click 'UI/HUD/Context/Use' -> InteractObject.Interact on 'World/Store/Door/DoorLeft'");
  ASSERT_NE(opened, std::string::npos) << log();
  ASSERT_NE(drawer, std::string::npos) << log();  // the tap reached the drawer in the register view
  ASSERT_NE(left, std::string::npos) << log();
  ASSERT_NE(door, std::string::npos) << log();
  EXPECT_LT(opened, drawer);
  EXPECT_LT(drawer, left);
  EXPECT_NE(log().find("sound 12", door), std::string::npos) << log();  // the door's opening sound
  // Back in the first-person view; the register screen shows an empty sale.
  const json doc = state();
  ASSERT_TRUE(doc.is_object());
  EXPECT_EQ(doc["player"]["camera"], "PlayerRig/Body/Camera") << doc["player"].dump();
}

}  // namespace
}  // namespace registertest
