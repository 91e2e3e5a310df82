// The desktop's pieces: web addresses handed to a program as one argument, never to a shell, and
// file names from game data that must stay inside the assets folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "frontend/AssetFiles.h"
#include "frontend/ExecUrlOpener.h"
#include "platform/core/Log.h"

namespace frontendtest {
namespace {

namespace fs = std::filesystem;

TEST(ExecUrlOpener, TheAddressReachesTheProgramAsItIsAndNothingRunsIt) {
  plat::Log::clear();
  const fs::path dir = fs::temp_directory_path() / ("grocer-url-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path got = dir / "got", pwned = dir / "pwned";
  // A stand-in for the browser: writes its one argument to a file.
  frontend::ExecUrlOpener opener([&](const std::string& url) -> std::vector<std::string> {
    return {"/bin/sh", "-c", "printf '%s' \"$1\" > \"$2\"", "browser", url, got.string()};
  });
  const std::string url = "https://example.com/?q=$(touch " + pwned.string() + ")&x=`id`;echo 'hi'";
  ASSERT_TRUE(opener.open(url));
  // The program runs detached: wait for its file.
  for (int i = 0; i < 200 && !fs::exists(got); ++i) ::usleep(10000);
  ::usleep(20000);
  std::ifstream in(got);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), url);
  EXPECT_FALSE(fs::exists(pwned));

  frontend::ExecUrlOpener missing([](const std::string& url) -> std::vector<std::string> {
    return {"/nonexistent/browser", url};
  });
  EXPECT_FALSE(missing.open("https://example.com"));
  EXPECT_EQ(plat::Log::count_containing("cannot start \"/nonexistent/browser\""), 1u);
  plat::Log::clear();
  fs::remove_all(dir);
}

TEST(AssetFiles, NamesFromDataStayInsideTheAssetsFolder) {
  struct Case {
    const char* name;
    bool safe;
  };
  const Case cases[] = {
      {"textures/wood.png", true},
      {"sounds/sfx05.wav", true},
      {"a", true},
      {"", false},
      {"/etc/passwd", false},
      {"../secret.png", false},
      {"sprites/../../x", false},
      {"sprites/./x.png", false},
      {"sprites//x.png", false},
      {"C:\\x.png", false},
      {"a\\b.png", false},
      {"x\n.png", false},
      {"sprites/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(frontend::AssetFiles::is_safe_name(c.name), c.safe) << c.name;
  const frontend::AssetFiles files(std::string(GAME_SOURCE_DIR) + "/tests/frontend/data");
  EXPECT_TRUE(files.find("material/Floor.json").has_value());
  EXPECT_FALSE(files.find("material/Nothing.json").has_value());
  EXPECT_FALSE(files.find("../data/material/Floor.json").has_value());
}

}  // namespace
}  // namespace frontendtest
