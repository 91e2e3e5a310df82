// The first run through the game binary, headless on an empty save folder: the naming panel is up and
// the starting money paid; a name is typed into its field and confirmed, and the save holds the name and
// the money. A second start shows no panel and pays nothing.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "tests/Emulator.h"
#include "tests/save/TempFolder.h"

namespace storescenetest {
namespace {

int run_game(const std::vector<std::string>& game_args) { return gametest::run_own_program(game_args); }

// The interface elements a state dump lists as shown, by path, with their text.
std::map<std::string, std::string> shown(const std::string& dump) {
  std::map<std::string, std::string> out;
  const auto state = nlohmann::json::parse(dump, nullptr, false);
  if (state.is_discarded() || !state.contains("interface")) return out;
  for (const auto& e : state["interface"]) out[e.value("path", "")] = e.value("text", "");
  return out;
}

TEST(FirstRunSession, TheNamingPanelTakesTheNameAndPaysTheStartingMoneyOnce) {
  TempFolder folder;
  const std::filesystem::path saves = folder / "saves";
  folder.write("first.json", R"([
    {"at": 1.0, "focus": "UI/NamePanel/Frame/Input"},
    {"at": 1.1, "type": "Corner Grocer"},
    {"at": 1.2, "submit": true},
    {"at": 1.3, "click": "UI/NamePanel/Frame/Confirm"}
  ])");
  folder.write("second.json", "[]");
  auto game = [&](const char* script, const char* run) {
    return run_game({GROCER_BINARY, "--headless", "--seed", "3", "--save-dir", saves.string(), "--script",
                     (folder / script).string(), "--log", (folder / (std::string(run) + ".log")).string(),
                     "--dump-state", (folder / (std::string(run) + ".json")).string(), "--for", "2"});
  };

  ASSERT_EQ(game("first.json", "first"), 0) << folder.read("first.log");
  const std::string log = folder.read("first.log");
  EXPECT_NE(log.find("save: write 'Balance' = 700 in 'save.zqs'"), std::string::npos) << log;
  EXPECT_NE(log.find("click 'UI/NamePanel/Frame/Confirm' -> ShopName.SetShopName on 'UI/NamePanel'"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("save: write 'ShopName' = 'Corner Grocer' in 'save.zqs'"), std::string::npos) << log;
  auto first = shown(folder.read("first.json"));
  EXPECT_EQ(first.count("UI/NamePanel/Frame/Confirm"), 0u) << "the panel is hidden after OK";
  EXPECT_EQ(first["UI/HUD/TopBar/Balance"], "700.00$");
  EXPECT_EQ(first["World/Store/Facade/ShopNameLabel/Name"], "Corner Grocer");
  EXPECT_EQ(first["UI/HUD/TopBar/Level"], "商店等级 1");
  EXPECT_EQ(first["UI/HUD/TopBar/Clock"], "08:01") << "2 s at forty times";
  {
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves));
    EXPECT_EQ(store.load<float>("Balance"), 700.0f);
    EXPECT_EQ(store.load<std::string>("ShopName"), "Corner Grocer");
  }

  ASSERT_EQ(game("second.json", "second"), 0) << folder.read("second.log");
  EXPECT_EQ(folder.read("second.log").find("save: write 'Balance'"), std::string::npos)
      << "nothing is paid on a second start";
  auto second = shown(folder.read("second.json"));
  EXPECT_EQ(second.count("UI/NamePanel/Frame/Input"), 0u) << "no naming panel";
  EXPECT_EQ(second["UI/HUD/TopBar/Balance"], "700.00$");
  EXPECT_EQ(second["World/Store/Facade/ShopNameLabel/Name"], "Corner Grocer");
  plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves));
  EXPECT_EQ(store.load<float>("Balance"), 700.0f);
}

}  // namespace
}  // namespace storescenetest
