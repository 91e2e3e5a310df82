// The first playable slice through the game binary: a store saved with one box of cola and one empty
// shelf unit starts headless; a script walks to the box, looks down at it, picks it up, looks up at the
// shelf's third bar and fills it. The save then holds the six items on that bar and the two left in
// the box. Real SQLite store, real physics, the shipped scene.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "store_core/save/SaveKeys.h"
#include "tests/save/TempFolder.h"

extern char** environ;

namespace playertest {
namespace {

using plat::SaveStore;
using plat::Vec3;

constexpr const char* kBox = "box-0001";
constexpr const char* kUnit = "unit-0001";

// The player starts at (1.5, 0, 8) looking along -x. The box lies 2.5 m ahead, the shelf unit 4.5 m
// ahead with its front towards the player.
void prepare_save(const std::filesystem::path& folder) {
  SaveStore store(std::make_unique<plat::SqliteSaveBackend>(folder));
  store.save("Tutorial", false);
  store.save("Balance", 700.0f);
  store.save("prefabData", std::vector<std::string>{kBox});
  store.save(std::string(kBox) + "pos", Vec3(-1.0f, 0.0f, 8.0f));
  for (int i = 1; i <= 8; ++i)
    store.save(std::string(kBox) + "BoxSlot0" + std::to_string(i), std::string("Cola"),
               game::SaveKeys::kSlotDataFile);
  store.save("shelfData", std::vector<std::string>{kUnit});
  store.save(std::string(kUnit) + "myType", std::string("Shelf - Single"));
  store.save(std::string(kUnit) + "pos", Vec3(-3.0f, 0.0f, 8.0f));
  store.save(std::string(kUnit) + "rot", plat::euler(Vec3(0, 90, 0)));
}

// Walk 1 m, look 44 degrees down at the box, pick it up, look back up to 4 degrees down at the third
// bar, fill it, and give the flights time.
constexpr const char* kScript = R"([
  {"at": 0.5, "axis": "Vertical", "value": 1},
  {"at": 0.9, "axis": "Vertical", "value": 0},
  {"at": 1.0, "axis": "Mouse Y", "value": -1},
  {"at": 1.22, "axis": "Mouse Y", "value": 0},
  {"at": 1.5, "click": "UI/HUD/Context/PickUp"},
  {"at": 1.8, "axis": "Mouse Y", "value": 1},
  {"at": 2.0, "axis": "Mouse Y", "value": 0},
  {"at": 2.3, "click": "UI/HUD/Context/Fill/Button"}
])";

int run_game(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PlaySession, ABoxCarriedToAShelfIsFilledIntoItAndSaved) {
  TempFolder folder;
  const std::filesystem::path saves = folder / "saves";
  prepare_save(saves);
  folder.write("script.json", kScript);
  const std::filesystem::path log = folder / "game.log";

  const int rc = run_game({GROCER_BINARY, "--headless", "--scene", "MainShopScene", "--seed", "7",
                           "--save-dir", saves.string(), "--script", (folder / "script.json").string(),
                           "--log", log.string(), "--for", "14"});
  EXPECT_EQ(rc, 0) << folder.read("game.log");

  SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves));
  std::vector<std::string> on_bar;
  for (int s = 1; s <= 6; ++s) {
    const std::string key = std::string(kUnit) + "Bar03_S0" + std::to_string(s);
    if (store.load<std::string>(key, game::SaveKeys::kShelfSlotFile) == std::optional<std::string>("Cola"))
      on_bar.push_back(key);
  }
  EXPECT_EQ(on_bar.size(), 6u) << folder.read("game.log");
  int in_box = 0;
  for (const auto& key : store.keys(game::SaveKeys::kSlotDataFile))
    if (key.rfind(kBox, 0) == 0) ++in_box;
  EXPECT_EQ(in_box, 2);
}

}  // namespace
}  // namespace playertest
