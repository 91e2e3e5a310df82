// Build mode through the game binary, headless, on the shipped scene and the SQLite store. One store is
// played over three runs of the program: a crate in the save is unpacked, its shelf turned once and
// placed; the next run moves the shelf (which only works if it came back where it was placed); the run
// after that destroys it with the eraser (which only works if it came back where it was moved). Then the
// placement and the destroy are killed at many instants: the crate or the shelf is in the save exactly
// once, and the money matches.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Math.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "tests/Emulator.h"
#include "tests/save/TempFolder.h"

namespace storetest {
namespace {

namespace fs = std::filesystem;
using plat::SaveStore;
using plat::Vec3;
using Strings = std::vector<std::string>;

constexpr const char* kCrate = "crate-0001";
constexpr float kStartMoney = 500.0f;

// The crate comes back at the storage's first crate point (-9, 0, 13.3). The player turns 27 degrees
// left, walks up to it, looks down and unpacks it; in build mode turns to face into the store, looks
// down at the floor, lets the ghost follow, turns it once and places it (at 12 s).
constexpr const char* kPlace = R"([
  {"at": 0.5, "axis": "Mouse X", "value": 0.5}, {"at": 0.77, "axis": "Mouse X", "value": 0},
  {"at": 1.0, "axis": "Vertical", "value": 1}, {"at": 4.4, "axis": "Vertical", "value": 0},
  {"at": 4.6, "axis": "Mouse Y", "value": -1}, {"at": 4.7, "axis": "Mouse Y", "value": 0},
  {"at": 5.0, "click": "UI/HUD/Context/Unpack"},
  {"at": 5.5, "axis": "Mouse X", "value": 1}, {"at": 6.265, "axis": "Mouse X", "value": 0},
  {"at": 6.3, "axis": "Mouse Y", "value": -1}, {"at": 6.4, "axis": "Mouse Y", "value": 0},
  {"at": 11.0, "click": "UI/HUD/BuildHUD/TurnRight"},
  {"at": 12.0, "click": "UI/HUD/BuildHUD/Place/Button"}
])";
constexpr double kPlaceAt = 12.0;
// The next day: walk 3 m into the store, turn to the shelf and press Move; face the back wall, look down
// at the floor and place the ghost there.
constexpr const char* kMove = R"([
  {"at": 0.5, "axis": "Vertical", "value": 1}, {"at": 1.7, "axis": "Vertical", "value": 0},
  {"at": 1.8, "axis": "Mouse X", "value": 1}, {"at": 2.06, "axis": "Mouse X", "value": 0},
  {"at": 2.5, "click": "UI/HUD/Context/Move"},
  {"at": 3.0, "axis": "Mouse X", "value": 1}, {"at": 3.19, "axis": "Mouse X", "value": 0},
  {"at": 3.3, "axis": "Mouse Y", "value": -1}, {"at": 3.475, "axis": "Mouse Y", "value": 0},
  {"at": 9.0, "click": "UI/HUD/BuildHUD/Place/Button"}
])";
// The day after: take the eraser, turn to the moved shelf and remove it (at 1.0 s; its four empty bars
// 0.2 s apart, the keys and the refund 0.8 s in, gone 0.6 s later).
constexpr const char* kDestroy = R"([
  {"at": 0.3, "click": "UI/HUD/Tools/Eraser"},
  {"at": 0.35, "axis": "Mouse X", "value": 1}, {"at": 0.525, "axis": "Mouse X", "value": 0},
  {"at": 1.0, "click": "UI/HUD/Context/Remove"}
])";
constexpr double kDestroyAt = 1.0;

// A store with one shelf unit 4.5 m ahead of the player, its front towards them, the third bar stocked
// with cola: face that bar's price tag, open the price panel, type a price and accept it.
constexpr const char* kPrice = R"([
  {"at": 0.5, "face": {"id": "unit-0001", "child": "Bar03/Tag/Label"}},
  {"at": 0.5, "click": "UI/HUD/Context/Price"},
  {"at": 1.0, "focus": "UI/PricePanel/Frame/Input"},
  {"at": 1.1, "type": "2.25"},
  {"at": 1.2, "click": "UI/PricePanel/Frame/Accept"}
])";

pid_t spawn_game(const std::vector<std::string>& game_args) { return gametest::spawn_own_program(game_args); }
int wait_game(pid_t pid) { return gametest::wait_own_program(pid); }

class BuildPlay : public ::testing::Test {
 protected:
  std::vector<std::string> game(const fs::path& saves, const std::string& script, double seconds) {
    const std::string name = "script" + std::to_string(scripts_++) + ".json";
    folder_.write(name, script);
    return {GROCER_BINARY, "--headless",
            "--scene",     "MainShopScene",
            "--seed",      "7",
            "--save-dir",  saves.string(),
            "--script",    (folder_ / name).string(),
            "--log",       (folder_ / "game.log").string(),
            "--for",       std::to_string(seconds)};
  }
  int run(const fs::path& saves, const std::string& script, double seconds) {
    return wait_game(spawn_game(game(saves, script, seconds)));
  }
  // Runs the game and kills it (SIGKILL) after `wall` seconds of real time.
  void run_and_kill(const fs::path& saves, const std::string& script, double seconds, double wall) {
    const pid_t pid = spawn_game(game(saves, script, seconds));
    std::this_thread::sleep_for(std::chrono::duration<double>(wall));
    kill(pid, SIGKILL);
    wait_game(pid);
  }
  static void prepare(const fs::path& saves) {
    SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves));
    store.save("Tutorial", false);
    store.save("Balance", kStartMoney);
    store.save("bigBoxData", Strings{kCrate});
    store.save(std::string(kCrate) + "myType", std::string("Shelf-Single"));
  }
  static void copy(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
  }
  std::string log() const { return folder_.read("game.log"); }

  // What one save folder holds about the crate, the shelves and the money.
  struct Store {
    Strings crates, units;
    float balance = 0;
    std::string kind;
    std::optional<Vec3> pos;
    std::optional<plat::Quat> rot;
    bool keys_of_unit = false;  // any default-file key of the listed (or last) shelf
  };
  static Store read(const fs::path& saves, const std::string& unit = "") {
    SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves));
    Store s;
    s.crates = store.load<Strings>("bigBoxData").value_or(Strings{});
    s.units = store.load<Strings>("shelfData").value_or(Strings{});
    s.balance = store.load<float>("Balance").value_or(-1);
    const std::string id = !s.units.empty() ? s.units.front() : unit;
    if (!id.empty()) {
      s.kind = store.load<std::string>(id + "myType").value_or("");
      s.pos = store.load<Vec3>(id + "pos");
      s.rot = store.load<plat::Quat>(id + "rot");
      for (const auto& k : store.keys(SaveStore::default_file()))
        if (k.find(id) != std::string::npos) s.keys_of_unit = true;
    }
    return s;
  }
  static bool near(const Vec3& a, const Vec3& b, float within) { return glm::length(a - b) <= within; }

  // The save folders of the stages a kill test starts from, played once through: the crate in the
  // save; the shelf placed; the shelf moved next to the player. With how long the placement and the
  // destroy took in real time.
  struct Stages {
    fs::path start, moved;
    std::string id;
    double place_wall = 0, destroy_wall = 0;
  };
  Stages stages() {
    Stages st;
    st.start = folder_ / "start";
    st.moved = folder_ / "moved";
    prepare(st.start);
    copy(st.start, saves_);
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(run(saves_, kPlace, 13.5), 0) << log();
    st.place_wall = seconds_since(t0);
    EXPECT_EQ(run(saves_, kMove, 10.0), 0) << log();
    copy(saves_, st.moved);
    st.id = read(st.moved).units.at(0);
    t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(run(saves_, kDestroy, 3.0), 0) << log();
    st.destroy_wall = seconds_since(t0);
    EXPECT_TRUE(read(saves_, st.id).units.empty());
    return st;
  }
  static double seconds_since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
  }
  // Exactly the crate or the shelf, and the money untouched.
  void check_placement(const std::string& when) {
    const Store s = read(saves_);
    EXPECT_EQ(s.crates.size() + s.units.size(), 1u) << when;
    if (!s.units.empty()) {
      EXPECT_EQ(s.kind, "Shelf - Single") << when;
      EXPECT_TRUE(s.pos && s.rot) << when;
    }
    EXPECT_FLOAT_EQ(s.balance, kStartMoney) << when;
  }
  // The shelf with its keys and the old balance, or neither and the refund.
  void check_destroy(const std::string& id, const std::string& when) {
    const Store s = read(saves_, id);
    if (s.units.empty()) {
      EXPECT_FALSE(s.keys_of_unit) << when;
      EXPECT_FLOAT_EQ(s.balance, kStartMoney + 99.99f) << when;
    } else {
      EXPECT_EQ(s.units, Strings{id}) << when;
      EXPECT_TRUE(s.pos && s.rot && s.kind == "Shelf - Single") << when;
      EXPECT_FLOAT_EQ(s.balance, kStartMoney) << when;
    }
  }

  TempFolder folder_;
  fs::path saves_ = folder_ / "saves";
  int scripts_ = 0;
};

TEST_F(BuildPlay, APriceTypedIntoThePanelGoesOnEverySlotOfTheTag) {
  const fs::path saves = folder_ / "saves";
  {
    SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves));
    store.save("Tutorial", false);
    store.save("Balance", kStartMoney);
    store.save("shelfData", Strings{"unit-0001"});
    store.save("unit-0001myType", std::string("Shelf - Single"));
    store.save("unit-0001pos", Vec3(-3.0f, 0.0f, 8.0f));
    store.save("unit-0001rot", plat::euler(Vec3(0, 90, 0)));
    for (int i = 1; i <= 6; ++i)
      store.save("unit-0001Bar03_S0" + std::to_string(i), std::string("Cola"), "shelfSlot.zqs");
  }
  ASSERT_EQ(run(saves, kPrice, 3.0), 0) << log();
  EXPECT_NE(log().find("toast \"销售价格已更改!\""), std::string::npos) << log();
  SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves));
  for (int i = 1; i <= 6; ++i) {
    const std::string key = "unit-0001Bar03_S0" + std::to_string(i) + "_currentPrice";
    EXPECT_EQ(store.load<float>(key, "shelfSlot.zqs"), std::optional<float>(2.25f)) << key;
  }
  EXPECT_EQ(store.load<float>("unit-0001Bar03_globalPrice", "shelfSlot.zqs"), std::optional<float>(2.25f));
  EXPECT_FALSE(store.exists("unit-0001Bar02_S01_currentPrice", "shelfSlot.zqs"));  // other tags untouched
}

TEST_F(BuildPlay, ACrateIsUnpackedPlacedMovedAndDestroyedAcrossRestarts) {
  const fs::path saves = folder_ / "saves";
  prepare(saves);
  // GROCER_KEEP_SAVE=DIR keeps the starting store (a crate in storage) in DIR, to play it by hand.
  if (const char* keep = std::getenv("GROCER_KEEP_SAVE")) copy(saves, keep);

  ASSERT_EQ(run(saves, kPlace, 13.5), 0) << log();
  const Store placed = read(saves);
  EXPECT_TRUE(placed.crates.empty());
  ASSERT_EQ(placed.units.size(), 1u) << log();
  const std::string id = placed.units.front();
  EXPECT_EQ(id.size(), 36u);  // a fresh identifier
  EXPECT_EQ(placed.kind, "Shelf - Single");
  ASSERT_TRUE(placed.pos && placed.rot);
  // The ghost was on its way to the cell centred at (-4.25, 11.75) when the place button was pressed.
  EXPECT_TRUE(near(*placed.pos, Vec3(-4.25f, 0, 11.75f), 0.6f)) << placed.pos->x << ", " << placed.pos->z;
  EXPECT_NEAR(plat::to_euler(*placed.rot).y, 90.0f, 0.01f);  // turned once
  EXPECT_FLOAT_EQ(placed.balance, kStartMoney);

  ASSERT_EQ(run(saves, kMove, 10.0), 0) << log();
  const Store moved = read(saves);
  EXPECT_EQ(moved.units, Strings{id});
  ASSERT_TRUE(moved.pos);
  EXPECT_TRUE(near(*moved.pos, Vec3(-1.75f, 0, 10.25f), 0.6f)) << moved.pos->x << ", " << moved.pos->z;
  EXPECT_NEAR(plat::to_euler(*moved.rot).y, 90.0f, 0.01f);
  const fs::path after_move = folder_ / "after-move";
  copy(saves, after_move);

  ASSERT_EQ(run(saves, kDestroy, 4.0), 0) << log();
  const Store gone = read(saves, id);
  EXPECT_TRUE(gone.units.empty());
  EXPECT_FALSE(gone.keys_of_unit);
  EXPECT_FLOAT_EQ(gone.balance, kStartMoney + 99.99f);
}

// Killed anywhere in a placement, the store has the crate or the placed shelf, never both and never
// neither, and the money is untouched; killed anywhere in a destroy, it has the shelf with its keys and
// the old balance, or neither and the refund. The first test ends the run at exact frames around the step
// that matters; the second kills the game (SIGKILL) at twenty moments spread over each run, wherever they
// land (the save store keeps each frame's writes together).
TEST_F(BuildPlay, StoppedAtAnyFrameAroundAPlacementOrADestroyTheStoreHoldsOneOfEach) {
  const Stages st = stages();
  for (double t :
       {kPlaceAt - 0.02, kPlaceAt - 0.01, kPlaceAt, kPlaceAt + 0.01, kPlaceAt + 0.02, kPlaceAt + 0.05}) {
    copy(st.start, saves_);
    ASSERT_EQ(run(saves_, kPlace, t), 0) << log();
    check_placement("stopped at " + std::to_string(t) + " s of game time");
  }
  for (double t :
       {kDestroyAt + 0.79, kDestroyAt + 0.8, kDestroyAt + 0.81, kDestroyAt + 1.4, kDestroyAt + 1.41}) {
    copy(st.moved, saves_);
    ASSERT_EQ(run(saves_, kDestroy, t), 0) << log();
    check_destroy(st.id, "stopped at " + std::to_string(t) + " s of game time");
  }
}

TEST_F(BuildPlay, AKillDuringAPlacementOrADestroyLosesAndDuplicatesNothing) {
  const Stages st = stages();
  for (int i = 0; i < 20; ++i) {
    copy(st.start, saves_);
    const double at = st.place_wall * (i + 0.5) / 20.0;
    run_and_kill(saves_, kPlace, 13.5, at);
    check_placement("killed after " + std::to_string(at) + " s of real time");
  }
  for (int i = 0; i < 20; ++i) {
    copy(st.moved, saves_);
    const double at = st.destroy_wall * (i + 0.5) / 20.0;
    run_and_kill(saves_, kDestroy, 3.0, at);
    check_destroy(st.id, "killed after " + std::to_string(at) + " s of real time");
  }
}

}  // namespace
}  // namespace storetest
