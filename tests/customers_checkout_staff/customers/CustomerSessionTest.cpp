// Customers through the game binary: the store-visit save, the game run headless for 45 s with a fixed
// seed. The first customer comes from the street at 16 s, comes in through the entrance, waits at the
// window and, with the store closed (the open sign comes later), leaves after 10 s saying so; the save
// is exactly as it was, since nothing was bought or taken.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/Emulator.h"
#include "tests/customers_checkout_staff/customers/VisitSave.h"
#include "tests/save/TempFolder.h"

namespace customerstest {
namespace {

int run_game(const std::vector<std::string>& game_args) { return gametest::run_own_program(game_args); }

std::size_t find(const std::string& text, const std::string& part, std::size_t from = 0) {
  return text.find(part, from);
}

TEST(CustomerSession, ACustomerComesInWaitsAtTheWindowAndLeavesTheClosedStore) {
  TempFolder folder;
  const std::filesystem::path saves = folder / "saves";
  VisitSave::prepare(saves);
  const auto before = VisitSave::contents(saves);
  const std::filesystem::path log = folder / "game.log";
  const int rc = run_game({GROCER_BINARY, "--headless", "--scene", "MainShopScene", "--seed", "7",
                           "--save-dir", saves.string(), "--log", log.string(), "--for", "45"});
  const std::string text = folder.read("game.log");
  ASSERT_EQ(rc, 0) << text;

  // Lines are "[frame N t=S.SSS] text".
  const std::size_t arrives = find(text, " arrives and walks to look point");
  ASSERT_NE(arrives, std::string::npos) << text;
  const std::size_t start = text.rfind("] ", arrives) + 2;
  const std::string who = text.substr(start, arrives - start);
  const std::size_t stamp = text.rfind("t=", arrives);
  const double at = std::stod(text.substr(stamp + 2, text.find(']', stamp) - stamp - 2));
  EXPECT_GE(at, 16.0) << "the first customer comes 16 s after the start";
  EXPECT_LT(at, 16.05);
  const std::size_t in = find(text, who + " comes in", arrives);
  const std::size_t closed = find(text, who + " found the store closed", in);
  const std::size_t toast = find(text, "toast \"商店关门了！我等一下就回来.\"", closed);
  const std::size_t leaves = find(text, who + " leaves: the store is closed", closed);
  EXPECT_NE(in, std::string::npos) << text;
  EXPECT_NE(closed, std::string::npos) << text;
  EXPECT_NE(toast, std::string::npos) << text;
  EXPECT_NE(leaves, std::string::npos) << text;
  EXPECT_EQ(find(text, "save: delete"), std::string::npos) << "nothing leaves the shelves";
  EXPECT_EQ(find(text, " wants "), std::string::npos) << "nobody chooses in a closed store";
  EXPECT_EQ(find(text, "error"), std::string::npos) << text;
  EXPECT_TRUE(VisitSave::same(VisitSave::contents(saves), before)) << "nothing bought, nothing taken";
}

}  // namespace
}  // namespace customerstest
