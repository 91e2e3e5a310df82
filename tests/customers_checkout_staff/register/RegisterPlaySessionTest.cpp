// Play sessions through the game binary on the shipped scene, with saves prepared by `savedump --write`:
// 1. the player opens the store at the sign, walks round the counter into the register zone, taps the
//    drawer in the register view (no customer yet), leaves the register and opens a door;
//    USE at the computer shows its screen;
// 2. a stocked, priced shelving unit; the player opens the store and waits at the register; the first
//    customer picks, queues and lays its goods on the counter; the player taps each item and is paid:
//    with seed 8 in cash (the cash, the drawer, four 1-dollar bills of change, the cash again), with
//    seed 9 by card (the card, the amount typed on the terminal, confirm). The saved balance grows by
//    exactly the sale (and the tip for cash), the bought slots are gone from the save, and the log
//    holds "PRICE ACCEPTED" once per card sale;
// 3. the cash sale killed (SIGKILL) in the frame it is settled, then the game started again on the save:
//    the balance holds the sale at most once with its tip at most once, and the restart settles nothing.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "store_core/save/SaveKeys.h"
#include "tests/Emulator.h"
#include "tests/save/TempFolder.h"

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

// A "Shelving - Prefab" unit in the aisle with six goods at 2.00 each.
constexpr const char* kStockedStore = R"({"files": [
 {"file": "save.zqs", "entries": [
  {"key": "Tutorial", "type": "bool", "value": false},
  {"key": "Balance", "type": "float", "value": 500},
  {"key": "shelfData", "type": "string_list", "value": ["unit-0001"]},
  {"key": "unit-0001myType", "type": "string", "value": "Shelving - Prefab"},
  {"key": "unit-0001pos", "type": "vec3", "value": [4.0, 0.0, 8.0]},
  {"key": "unit-0001rot", "type": "quat", "value": [0, 0, 0, 1]}]},
 {"file": "shelfSlot.zqs", "entries": [
  {"key": "unit-0001Bar01_S01", "type": "string", "value": "Potato Chips"},
  {"key": "unit-0001Bar01_S01_currentPrice", "type": "float", "value": 2.0},
  {"key": "unit-0001Bar01_S02", "type": "string", "value": "Potato Chips"},
  {"key": "unit-0001Bar01_S02_currentPrice", "type": "float", "value": 2.0},
  {"key": "unit-0001Bar02_S01", "type": "string", "value": "Spaghetti"},
  {"key": "unit-0001Bar02_S01_currentPrice", "type": "float", "value": 2.0},
  {"key": "unit-0001Bar02_S02", "type": "string", "value": "Spaghetti"},
  {"key": "unit-0001Bar02_S02_currentPrice", "type": "float", "value": 2.0},
  {"key": "unit-0001Bar03_S01", "type": "string", "value": "Baked Beans"},
  {"key": "unit-0001Bar03_S01_currentPrice", "type": "float", "value": 2.0},
  {"key": "unit-0001Bar04_S01", "type": "string", "value": "Corn Flakes"},
  {"key": "unit-0001Bar04_S01_currentPrice", "type": "float", "value": 2.0}]}
]})";

// Open the store, go behind the counter and wait there for the first customer.
constexpr const char* kToTheRegister = R"(
  {"at": 0.5, "walk_to": "World/Store/Door/DoorOpener", "within": 1.5, "timeout": 10},
  {"at": 0.5, "face": "World/Store/Door/DoorOpener"},
  {"at": 0.5, "click": "UI/HUD/Context/Use"},
  {"at": 1.0, "walk_to": "World/Register/LeavePoint", "within": 0.4, "timeout": 15},
  {"at": 1.0, "walk_to": "World/Register/CashierZone", "within": 0.4, "timeout": 10})";

// Seed 8: the first customer lays three goods on the counter by 60 s and pays in cash (total 6.00, a
// 10 bill, change 4.00). The slot of the first item is behind the second from the register camera, so
// each slot is tapped twice; a tap on a scanned item does nothing.
constexpr const char* kCashSale = R"(,
  {"at": 61.0, "tap_object": "World/Register/CounterSlots/Slot01"},
  {"at": 62.0, "tap_object": "World/Register/CounterSlots/Slot02"},
  {"at": 63.0, "tap_object": "World/Register/CounterSlots/Slot03"},
  {"at": 64.0, "tap_object": "World/Register/CounterSlots/Slot01"},
  {"at": 65.0, "tap_object": "World/Register/CounterSlots/Slot02"},
  {"at": 66.0, "tap_object": "World/Register/CounterSlots/Slot03"},
  {"at": 67.0, "tap_object": "Customer A/HandR/Cash"},
  {"at": 68.0, "tap_object": "World/Register/CashRegister/Drawer"},
  {"at": 70.0, "tap_object": "World/Register/CashRegister/Drawer/Bill01"},
  {"at": 71.0, "tap_object": "World/Register/CashRegister/Drawer/Bill01"},
  {"at": 72.0, "tap_object": "World/Register/CashRegister/Drawer/Bill01"},
  {"at": 73.0, "tap_object": "World/Register/CashRegister/Drawer/Bill01"},
  {"at": 74.5, "tap_object": "Customer A/HandR/Cash"}
])";

// Seed 9: the first customer lays one item on the counter by 53 s and pays by card (total 2.00).
constexpr const char* kCardSale = R"(,
  {"at": 54.0, "tap_object": "World/Register/CounterSlots/Slot01"},
  {"at": 55.0, "tap_object": "World/Register/CounterSlots/Slot01"},
  {"at": 57.0, "tap_object": "Customer B/HandR/Card"},
  {"at": 58.5, "focus": "UI/Terminal/Input"},
  {"at": 58.6, "type": "2.00"},
  {"at": 58.8, "click": "UI/Terminal/Confirm"}
])";

int run(const std::vector<std::string>& program_args, const std::string& input = {}) {
  return gametest::run_own_program(program_args, input);
}

class RegisterSession : public ::testing::Test {
 protected:
  void prepare(const std::string& dump) {
    folder_.write("fixture.json", dump);
    ASSERT_EQ(run({SAVEDUMP_BINARY, "--write", saves().string()}, (folder_ / "fixture.json").string()), 0);
  }
  int play(const std::string& script, double seconds, int seed = 7) {
    folder_.write("script.json", script);
    return run({GROCER_BINARY, "--headless", "--seed", std::to_string(seed), "--save-dir", saves().string(),
                "--script", (folder_ / "script.json").string(), "--log", (folder_ / "game.log").string(),
                "--dump-state", (folder_ / "state.json").string(), "--for", std::to_string(seconds)});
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

TEST_F(RegisterSession, UseAtTheComputerShowsItsScreen) {
  prepare(kStore);
  ASSERT_EQ(play(R"([{"at": 0.5, "walk_to": "World/Office/Computer", "within": 1.6, "timeout": 15},
                     {"at": 0.5, "face": "World/Office/Computer"},
                     {"at": 0.5, "click": "UI/HUD/Context/Use"}])",
                 8),
            0)
      << log();
  EXPECT_NE(at("click 'UI/HUD/Context/Use' -> InteractObject.Interact on 'World/Office/Computer'"),
            std::string::npos)
      << log();
  const json doc = state();
  ASSERT_TRUE(doc.is_object());
  bool screen = false;
  for (const auto& e : doc["interface"]) screen = screen || e.value("path", "").rfind("UI/Computer/", 0) == 0;
  EXPECT_TRUE(screen) << doc["interface"].dump();
}

// The served customer's sale in the log: who paid, the total of "售卖  $..." and the slots it bought.
struct Sale {
  std::string who;
  float total = -1.0f;
  std::vector<std::string> slots;  // "unit-0001Bar02_S01"
};

Sale sale_in(const std::string& log, const std::string& pays) {
  Sale s;
  const std::size_t at = log.find(pays);
  if (at == std::string::npos) return s;
  const std::size_t start = log.rfind("] ", at) + 2;
  s.who = log.substr(start, at - start);
  const std::string sold = "toast \"售卖  $";
  if (const std::size_t t = log.find(sold, at); t != std::string::npos)
    s.total = std::stof(log.substr(t + sold.size(), log.find('"', t + sold.size()) - t - sold.size()));
  const std::string picks = s.who + " picks ";
  for (std::size_t p = log.find(picks); p != std::string::npos; p = log.find(picks, p + 1)) {
    const std::size_t from = log.find(" from unit-0001/", p);
    const std::size_t end = log.find(' ', from + 6);
    const std::string where = log.substr(from + 6, end - from - 6);  // unit-0001/Bar02/Bar02_S01
    s.slots.push_back("unit-0001" + where.substr(where.rfind('/') + 1));
  }
  return s;
}

TEST_F(RegisterSession, ACustomerPaysInCashAndAnotherByCard) {
  struct Case {
    int seed;
    const char* sale;
    double seconds;
    bool card;
  };
  for (const Case& k : {Case{8, kCashSale, 78, false}, Case{9, kCardSale, 62, true}}) {
    SCOPED_TRACE(k.card ? "card" : "cash");
    std::filesystem::remove_all(saves());
    std::filesystem::remove(folder_ / "game.log");
    prepare(kStockedStore);
    ASSERT_EQ(play(std::string("[") + kToTheRegister + k.sale, k.seconds, k.seed), 0) << log();
    const std::string text = log();
    const Sale s = sale_in(text, k.card ? " pays by card" : " pays in cash");
    ASSERT_FALSE(s.who.empty()) << text;
    ASSERT_GT(s.total, 0.0f) << text;
    ASSERT_FALSE(s.slots.empty()) << text;

    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves()));
    const float expected = k.card ? 500.0f + s.total : 500.0f + s.total + 2.0f;
    EXPECT_EQ(store.load<float>("Balance"), std::optional<float>(expected)) << text;
    for (const std::string& slot : s.slots)
      EXPECT_FALSE(store.load<std::string>(slot, game::SaveKeys::kShelfSlotFile)) << slot << " was bought";
    std::size_t accepted = 0;
    for (std::size_t p = text.find("] PRICE ACCEPTED"); p != std::string::npos;
         p = text.find("] PRICE ACCEPTED", p + 1))
      ++accepted;
    EXPECT_EQ(accepted, k.card ? 1u : 0u) << text;
    EXPECT_EQ(text.find("error"), std::string::npos) << text;
    EXPECT_NE(text.find("sound 14"), std::string::npos) << "the scanner beeps";
    if (!k.card) {
      EXPECT_NE(text.find("toast \"好服务！收到 2$ 小费.\""), std::string::npos) << text;
    }
  }
}

TEST_F(RegisterSession, ACashSaleKilledAsItIsSettledKeepsTheMoneyOnce) {
  prepare(kStockedStore);
  folder_.write("script.json", std::string("[") + kToTheRegister + kCashSale);
  const std::string logPath = (folder_ / "game.log").string();
  const pid_t pid = gametest::spawn_own_program(
      {GROCER_BINARY, "--headless", "--seed", "8", "--save-dir", saves().string(), "--script",
       (folder_ / "script.json").string(), "--log", logPath, "--for", "78"});
  ASSERT_GT(pid, 0);
  // The log is written line by line: kill the game as soon as the sale's toast is there.
  bool seen = false;
  for (int i = 0; i < 6000 && !seen; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    seen = std::filesystem::exists(logPath) && log().find("toast \"售卖  $") != std::string::npos;
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(seen) << log();
  float after_kill = 0.0f;
  {
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves()));
    after_kill = store.load_or("Balance", -1.0f);
  }
  // Before the sale's write, after it, or after the tip too: never more.
  EXPECT_TRUE(after_kill == 500.0f || after_kill == 506.0f || after_kill == 508.0f) << after_kill;

  // The next start settles nothing again: the register begins free with an empty total.
  std::filesystem::remove(folder_ / "game.log");
  ASSERT_EQ(play("[]", 2, 8), 0) << log();
  plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves()));
  EXPECT_EQ(store.load_or("Balance", -1.0f), after_kill);
  const json doc = state();
  ASSERT_TRUE(doc.is_object());
  bool total_zero = false;
  for (const auto& e : doc["interface"])
    if (e.value("path", "") == "World/Register/Screen/Total") total_zero = e.value("text", "") == "0.00$";
  EXPECT_TRUE(total_zero) << doc["interface"].dump();
}

}  // namespace
}  // namespace registertest
