// The first run through the game binary, headless on an empty save folder: the naming panel is up, the
// starting money is paid and saved, its OK button takes the name; a second start pays nothing more.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "tests/save/TempFolder.h"

extern char** environ;

namespace storescenetest {
namespace {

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

TEST(FirstRunSession, TheNamingPanelPaysTheStartingMoneyOnce) {
  TempFolder folder;
  const std::filesystem::path saves = folder / "saves";
  folder.write("first.json", R"([{"at": 1.0, "click": "UI/NamePanel/Frame/Confirm"}])");
  // On the second start the panel is hidden: a click on its button finds nothing to press.
  folder.write("second.json", R"([{"at": 1.0, "click": "UI/NamePanel/Frame/Confirm"}])");
  auto game = [&](const char* script, const char* log) {
    return run_game({GROCER_BINARY, "--headless", "--scene", "MainShopScene", "--seed", "3", "--save-dir",
                     saves.string(), "--script", (folder / script).string(), "--log", (folder / log).string(),
                     "--for", "2"});
  };
  ASSERT_EQ(game("first.json", "first.log"), 0) << folder.read("first.log");
  {
    plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves));
    EXPECT_EQ(store.load<float>("Balance"), 700.0f);
    EXPECT_EQ(store.load<std::string>("ShopName"), "") << "the panel's OK stored the (empty) field";
    EXPECT_TRUE(store.exists("Tutorial"));
  }
  EXPECT_EQ(game("second.json", "second.log"), 1) << "the hidden panel's button cannot be pressed";
  EXPECT_NE(folder.read("second.log").find("script: no clickable button at \"UI/NamePanel/Frame/Confirm\""),
            std::string::npos)
      << folder.read("second.log");
  plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves));
  EXPECT_EQ(store.load<float>("Balance"), 700.0f);
}

}  // namespace
}  // namespace storescenetest
