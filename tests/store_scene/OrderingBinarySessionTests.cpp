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
#include "tests/Emulator.h"
#include "tests/save/TempFolder.h"

namespace storescenetest {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Strings = std::vector<std::string>;

const std::vector<std::string> kBoxes = {"box-0001", "box-0002", "box-0003"};

int run(const std::vector<std::string>& program_args, const std::string& input = {}) {
  return gametest::run_own_program(program_args, input);
}

// Walk up to the computer, aim at it and press USE (the screen is up by about 5 s; the sessions' clicks on
// it come from 8 s on).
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
  // One run of the game; `name` names its script, log and state dump. Extra options go last.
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

// ---- the day's end and the next day --------------------------------------------------------------

// A stocked store at level 2 with 200: a "Shelving - Prefab" unit with two goods on it and three boxes
// of eight colas in the aisle.
std::string stocked_store() {
  json save = json::array({{{"key", "Tutorial"}, {"type", "bool"}, {"value", false}},
                           {{"key", "Balance"}, {"type", "float"}, {"value", 200}},
                           {{"key", "StoreLevel"}, {"type", "int"}, {"value", 2}},
                           {{"key", "prefabData"}, {"type", "string_list"}, {"value", kBoxes}},
                           {{"key", "shelfData"}, {"type", "string_list"}, {"value", {"unit-0001"}}},
                           {{"key", "unit-0001myType"}, {"type", "string"}, {"value", "Shelving - Prefab"}},
                           {{"key", "unit-0001pos"}, {"type", "vec3"}, {"value", {4.0, 0.0, 8.0}}},
                           {{"key", "unit-0001rot"}, {"type", "quat"}, {"value", {0, 0, 0, 1}}}});
  json slots = json::array();
  for (std::size_t b = 0; b < kBoxes.size(); ++b) {
    save.push_back({{"key", kBoxes[b] + "pos"}, {"type", "vec3"}, {"value", {-1.0 - b, 0.0, 8.0}}});
    for (int i = 1; i <= 8; ++i)
      slots.push_back(
          {{"key", kBoxes[b] + "BoxSlot0" + std::to_string(i)}, {"type", "string"}, {"value", "Cola"}});
  }
  const json shelf =
      json::array({{{"key", "unit-0001Bar01_S01"}, {"type", "string"}, {"value", "Potato Chips"}},
                   {{"key", "unit-0001Bar01_S01_currentPrice"}, {"type", "float"}, {"value", 2.0}},
                   {{"key", "unit-0001Bar02_S01"}, {"type", "string"}, {"value", "Spaghetti"}},
                   {{"key", "unit-0001Bar02_S01_currentPrice"}, {"type", "float"}, {"value", 2.5}}});
  return json{{"files",
               {{{"file", "save.zqs"}, {"entries", save}},
                {{"file", "slotData.zqs"}, {"entries", slots}},
                {{"file", "shelfSlot.zqs"}, {"entries", shelf}}}}}
      .dump();
}

// The closing day is the shipped scene with its day-end panel up when the day starts, as the register
// shows it after the day's last sale (the day's counters live in memory only, so no save can prepare
// them). The next day is the shipped scene itself, loaded back through "Blank".
fs::path closing_day_assets(const TempFolder& folder) {
  const fs::path beside = fs::path(GROCER_BINARY).parent_path() / "assets";
  const fs::path shipped = fs::is_directory(beside) ? beside : fs::path(GAME_SOURCE_DIR) / "assets";
  const fs::path copy = folder / "assets";
  fs::copy(shipped, copy, fs::copy_options::recursive);
  std::ifstream in(copy / "scenes" / "MainShopScene.json");
  std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string hidden = R"({ "name": "DayEnd", "active": false,)";
  const std::size_t at = scene.find(hidden);
  if (at == std::string::npos || scene.find(hidden, at + 1) != std::string::npos) return {};
  scene.replace(at, hidden.size(), R"({ "name": "DayEnd", "active": true,)");
  std::ofstream(copy / "scenes" / "ClosingDay.json") << scene;
  return copy;
}

TEST_F(ComputerSession, NextDayChargesTheBillsPaysTheBonusAndBringsBackTheWholeStore) {
  prepare(stocked_store());
  const fs::path assets = closing_day_assets(folder_);
  ASSERT_FALSE(assets.empty()) << "the shipped scene has one day-end panel, hidden at load";
  ASSERT_EQ(play("day", R"([{"at": 3.0, "click": "UI/DayEnd/Frame/NextDay"}])", 10,
                 {"--assets", assets.string(), "--scene", "ClosingDay"}),
            0)
      << log("day");
  const std::string text = log("day");
  // Level 2: rent 30 and utilities 15 at once, the bonus of 150 a second later; then NEXT DAY.
  const std::size_t rent = text.find("save: write 'Balance' = 170 in 'save.zqs'");
  const std::size_t bills = text.find("save: write 'Balance' = 155 in 'save.zqs'");
  const std::size_t bonus = text.find("save: write 'Balance' = 305 in 'save.zqs'");
  const std::size_t next = text.find("click 'UI/DayEnd/Frame/NextDay' -> DayFinalizerData.Restart");
  const std::size_t blank = text.find("scene switch: 'ClosingDay' -> 'Blank'");
  const std::size_t back = text.find("scene switch: 'Blank' -> 'MainShopScene'");
  ASSERT_NE(rent, std::string::npos) << text;
  ASSERT_NE(bills, std::string::npos) << text;
  ASSERT_NE(bonus, std::string::npos) << text;
  ASSERT_NE(next, std::string::npos) << text;
  ASSERT_NE(blank, std::string::npos) << text;
  ASSERT_NE(back, std::string::npos) << text;
  EXPECT_LT(rent, bills);
  EXPECT_LT(bills, bonus);
  EXPECT_LT(bonus, next);
  EXPECT_LT(next, blank);
  EXPECT_LT(blank, back);
  EXPECT_EQ(text.find("save: write 'Balance'", bonus + 1), std::string::npos) << "paid once: " << text;
  std::string paid = "toast \"打样收到工资!";
  for (int i = 0; i < 10; ++i) paid += "\\u0000";
  EXPECT_NE(text.find(paid + " $150\""), std::string::npos) << text;

  // The next day's store, as the state dump shows it at the end.
  const auto doc = state("day");
  ASSERT_TRUE(doc.is_object()) << folder_.read("day.json");
  EXPECT_EQ(doc["scene"], "MainShopScene");
  auto labels = shown(doc);
  EXPECT_EQ(labels["UI/HUD/TopBar/Balance"], "305.00$");
  EXPECT_EQ(labels["UI/HUD/TopBar/Level"], "商店等级 2");
  for (const auto& [path, label] : labels) EXPECT_NE(path.rfind("UI/DayEnd/", 0), 0u) << "the panel is gone";
  std::set<std::string> standing;
  for (const auto& o : doc["objects"]) standing.insert(o.value("id", ""));
  EXPECT_EQ(standing, (std::set<std::string>{"box-0001", "box-0002", "box-0003", "unit-0001"})) << doc.dump();

  // The save: the balance with its bills and bonus, the level and its experience, every box and the
  // shelf with its goods.
  auto save = store();
  EXPECT_EQ(save->load<float>("Balance"), 305.0f);
  EXPECT_EQ(save->load<int>("StoreLevel"), 2);
  EXPECT_EQ(save->load<float>("XPFill"), 0.1f);
  EXPECT_EQ(save->load<Strings>("prefabData"), Strings(kBoxes.begin(), kBoxes.end()));
  for (const std::string& id : kBoxes)
    for (int i = 1; i <= 8; ++i)
      EXPECT_EQ(save->load<std::string>(id + "BoxSlot0" + std::to_string(i), "slotData.zqs"), "Cola") << id;
  EXPECT_EQ(save->load<Strings>("shelfData"), Strings{"unit-0001"});
  EXPECT_EQ(save->load<std::string>("unit-0001Bar01_S01", "shelfSlot.zqs"), "Potato Chips");
  EXPECT_EQ(save->load<std::string>("unit-0001Bar02_S01", "shelfSlot.zqs"), "Spaghetti");
  EXPECT_EQ(save->load<float>("unit-0001Bar02_S01_currentPrice", "shelfSlot.zqs"), 2.5f);
}

}  // namespace
}  // namespace storescenetest
