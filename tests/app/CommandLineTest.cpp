/*
 * Checks CommandLine::parse on a full set of good flags and on a table of bad ones. The result is
 * empty on success and otherwise holds the message for the user, while the values go into the
 * CommandLine passed in.
 */
#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(CommandLine, GoodFlags) {
  CommandLine cl;
  auto err = CommandLine::parse({"--headless", "--save-dir", "/tmp/s", "--seed", "42", "--for", "2.5",
                                 "--script", "in.json", "--log", "out.log", "--scene", "Blank"},
                                cl);
  ASSERT_FALSE(err) << *err;
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.save_dir, "/tmp/s");
  EXPECT_EQ(cl.seed, 42u);
  EXPECT_DOUBLE_EQ(*cl.for_seconds, 2.5);
  EXPECT_EQ(cl.script, "in.json");
  EXPECT_EQ(cl.log, "out.log");
  EXPECT_EQ(cl.scene, "Blank");
}

TEST(CommandLine, BadFlagsGetAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Several rows sit at an edge: 4294967296 is one more than 32 unsigned bits can hold, and a flag
  // that follows --save-dir is not taken as its value.
  const Case cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--seed"}, "missing value after --seed"},
      {{"--seed", "abc"}, "--seed needs a whole number"},
      {{"--seed", "-3"}, "--seed needs a whole number"},
      {{"--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--for", "soon"}, "--for needs a number"},
      {{"--for", "-1"}, "--for needs a number"},
      {{"--for", "nan"}, "--for needs a number"},
      {{"--for", "20000000"}, "--for needs a number of seconds from 0 to 10000000, not \"20000000\""},
      {{"--dump-state"}, "missing value after --dump-state"},
      {{"--save-dir", "--headless"}, "missing value after --save-dir"},
      {{"--screenshot", "a.png"}, "--screenshot needs --for"},
      {{"--headless", "--for", "1", "--screenshot", "a.png"}, "needs the window"},
  };
  for (const Case& c : cases) {
    CommandLine cl;
    auto err = CommandLine::parse(c.args, cl);
    // Stops the test when there is no error, since the next line dereferences it. That line looks
    // for a part of the message, so a row need not give the full text.
    ASSERT_TRUE(err) << c.args[0];
    EXPECT_NE(err->find(c.message), std::string::npos) << *err;
  }
}

}  // namespace
}  // namespace plat
