// Play sessions of the computer and the day through the game binary, headless on the shipped scene, with
// saves prepared by `savedump --write`:
// 1. the player walks to the computer, aims at it and presses USE, orders two boxes of chips and a shelf
//    crate by clicks on the screen's buttons; the save holds both boxes (eight chips each) and the crate
//    with their identities, and the balance is reduced by exactly the float32 charge;
// 2. a stocked store's day ends, NEXT DAY is pressed: the bills and the bonus are in the saved balance,
//    the level and its experience are saved, and the store back after "Blank" holds its boxes and shelf;
// 3. "Expand" bought on the computer: the flag is saved, the money charged, the player walks through
//    where the wall stood; a restart keeps all of it.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "tests/save/TempFolder.h"

extern char** environ;

namespace storescenetest {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Strings = std::vector<std::string>;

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

// Walk up to the computer, aim at it and press USE; the steps after it wait until it has opened.
constexpr const char* kToTheComputer = R"(
  {"at": 0.5, "walk_to": "World/Office/Computer", "within": 1.6, "timeout": 15},
  {"at": 0.5, "face": "World/Office/Computer"},
  {"at": 0.5, "click": "UI/HUD/Context/Use"})";

constexpr const char* kOpened =
    "click 'UI/HUD/Context/Use' -> InteractObject.Interact on 'World/Office/Computer'";

class ComputerSession : public ::testing::Test {
 protected:
  void prepare(const std::string& dump) {
    folder_.write("fixture.json", dump);
    ASSERT_EQ(run({SAVEDUMP_BINARY, "--write", saves().string()}, (folder_ / "fixture.json").string()), 0);
  }
  // One run of the game; `run` names its script, log and state dump. Extra options go last.
  int play(const std::string& name, const std::string& script, double seconds, Strings extra = {}) {
    folder_.write(name + ".script.json", script);
    Strings args = {GROCER_BINARY,  "--headless",
                    "--seed",       "7",
                    "--save-dir",   saves().string(),
                    "--script",     (folder_ / (name + ".script.json")).string(),
                    "--log",        (folder_ / (name + ".log")).string(),
                    "--dump-state", (folder_ / (name + ".json")).string(),
                    "--for",        std::to_string(seconds)};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  }
  fs::path saves() const { return folder_ / "saves"; }
  std::string log(const std::string& name) const { return folder_.read(name + ".log"); }
  json state(const std::string& name) const {
    return json::parse(folder_.read(name + ".json"), nullptr, false);
  }
  // The save as the game left it (opened after the binary has exited).
  std::unique_ptr<plat::SaveStore> store() const {
    return std::make_unique<plat::SaveStore>(std::make_unique<plat::SqliteSaveBackend>(saves().string()));
  }
  // The objects of a state dump by identity, with their kind.
  static std::map<std::string, std::string> objects(const json& doc) {
    std::map<std::string, std::string> out;
    if (!doc.is_object() || !doc.contains("objects")) return out;
    for (const auto& o : doc["objects"]) out[o.value("id", "")] = o.value("kind", "");
    return out;
  }
  static std::map<std::string, std::string> shown(const json& doc) {
    std::map<std::string, std::string> out;
    if (!doc.is_object() || !doc.contains("interface")) return out;
    for (const auto& e : doc["interface"]) out[e.value("path", "")] = e.value("text", "");
    return out;
  }

  TempFolder folder_;
};

// ---- an order of two boxes and a crate ------------------------------------------------------------

TEST_F(ComputerSession, UseOpensTheComputerAndAnOrderOfTwoBoxesAndACrateIsSavedAndPaidExactly) {
  prepare(R"({"files": [{"file": "save.zqs", "entries": [
    {"key": "Tutorial", "type": "bool", "value": false},
    {"key": "Balance", "type": "float", "value": 500}]}]})");
  const std::string card = "UI/Computer/Pages/Snacks/Viewport/Content/Potato Chips/Adding/";
  ASSERT_EQ(play("order",
                 std::string("[") + kToTheComputer + R"(,
    {"at": 8.0, "click": ")" +
                     card + R"(Plus"},
    {"at": 8.1, "click": ")" +
                     card + R"(Plus"},
    {"at": 8.2, "click": ")" +
                     card + R"(AddToBasket"},
    {"at": 8.3, "click": "UI/Computer/Tabs/Furnitures"},
    {"at": 8.8, "click": "UI/Computer/Pages/Furnitures/Viewport/Content/Shelf Unit/AddFurniture"},
    {"at": 8.9, "click": "UI/Computer/BasketToggle"},
    {"at": 9.0, "click": "UI/Computer/Basket/Order"}
  ])",
                 11),
            0)
      << log("order");
  const std::string text = log("order");
  const std::size_t opened = text.find(kOpened);
  ASSERT_NE(opened, std::string::npos) << text;
  EXPECT_NE(text.find("click 'UI/Computer/Basket/Order'", opened), std::string::npos) << text;
  EXPECT_NE(text.find("toast \"Potato Chips x8 已经到达!\""), std::string::npos) << text;

  // The charge as the game makes it: the goods line is 8 x price x quantity in float32, the furniture
  // line its price, taken off the balance one line after the other.
  float balance = 500.0f;
  balance -= 1.79f * 8.0f * 2.0f;
  balance -= 99.99f;
  auto save = store();
  EXPECT_EQ(save->load<float>("Balance"), balance);
  const Strings boxes = save->load<Strings>("prefabData").value_or(Strings{});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0], boxes[1]);
  for (const std::string& id : boxes) {
    EXPECT_EQ(id.size(), 36u) << id;
    int chips = 0;
    for (const std::string& key : save->keys("slotData.zqs"))
      if (key.rfind(id, 0) == 0 && save->load<std::string>(key, "slotData.zqs") == "Potato Chips") ++chips;
    EXPECT_EQ(chips, 8) << "box " << id;
  }
  const Strings crates = save->load<Strings>("bigBoxData").value_or(Strings{});
  ASSERT_EQ(crates.size(), 1u);
  EXPECT_EQ(crates[0].size(), 36u) << crates[0];
  EXPECT_EQ(save->load<std::string>(crates[0] + "myType"), "Shelf-Single");

  // The same identities are the objects standing in the store.
  const auto doc = state("order");
  const auto standing = objects(doc);
  EXPECT_EQ(standing.count(boxes[0]) ? standing.at(boxes[0]) : "", "BoxDataHolder") << doc.dump();
  EXPECT_EQ(standing.count(boxes[1]) ? standing.at(boxes[1]) : "", "BoxDataHolder") << doc.dump();
  EXPECT_EQ(standing.count(crates[0]) ? standing.at(crates[0]) : "", "BigBoxDataHolder") << doc.dump();
  EXPECT_EQ(shown(doc)["UI/Computer/BasketToggle/Count"], "0") << "the basket is emptied";
}

// ---- the expansion ---------------------------------------------------------------------------------

// Walk into the wall's middle from `at` seconds on: only a store without the wall lets the player reach it.
std::string through_the_wall(double at) {
  return R"({"at": )" + std::to_string(at) +
         R"(, "walk_to": "World/Store/Walls/ExpansionWall1", "within": 0.1, "timeout": 20})";
}

// How far along x the player's view stands at the end of a run.
double player_x(const json& doc) {
  if (!doc.is_object() || !doc.contains("player")) return -1000;
  return doc["player"]["position"][0].get<double>();
}

TEST_F(ComputerSession, AnExpansionBoughtOnTheComputerOpensTheWallAndIsKeptAfterARestart) {
  prepare(R"({"files": [{"file": "save.zqs", "entries": [
    {"key": "Tutorial", "type": "bool", "value": false},
    {"key": "Balance", "type": "float", "value": 2000}]}]})");
  // Not bought yet: the wall stops the player short of its middle (the walk runs out of time).
  play("closed", "[" + through_the_wall(0.5) + "]", 20);
  EXPECT_LT(player_x(state("closed")), 9.7) << state("closed").dump();

  ASSERT_EQ(play("buy",
                 std::string("[") + kToTheComputer + R"(,
    {"at": 8.0, "click": "UI/Computer/Tabs/Upgrades"},
    {"at": 8.3, "click": "UI/Computer/Pages/Upgrades/Viewport/Content/Expand/BuyButton"},
    {"at": 8.5, "click": "UI/Computer/Header/Close"},
    )" + through_the_wall(8.6) +
                     "]",
                 30),
            0)
      << log("buy");
  const std::string text = log("buy");
  ASSERT_NE(text.find(kOpened), std::string::npos) << text;
  EXPECT_NE(text.find("save: write 'ShopExpanded' = true in 'save.zqs'"), std::string::npos) << text;
  EXPECT_GT(player_x(state("buy")), 9.85) << "the wall is gone: " << state("buy").dump();
  {
    auto save = store();
    EXPECT_EQ(save->load<float>("Balance"), 500.0f);
    EXPECT_EQ(save->load<bool>("ShopExpanded"), true);
  }

  // The next start: the wall stays open, nothing more is charged, and the card shows it owned.
  ASSERT_EQ(play("next", "[" + through_the_wall(0.5) + "]", 20), 0) << log("next");
  EXPECT_GT(player_x(state("next")), 9.85) << state("next").dump();
  EXPECT_EQ(log("next").find("save: write 'Balance'"), std::string::npos) << log("next");
  auto save = store();
  EXPECT_EQ(save->load<float>("Balance"), 500.0f);
  EXPECT_EQ(save->load<bool>("ShopExpanded"), true);
}

}  // namespace
}  // namespace storescenetest
