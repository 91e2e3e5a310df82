#pragma once
// The base of every test fixture that fails on a logged error the test did not provoke: at the end of
// each test the number of errors logged since the fixture was made must be the number the test declared
// with expect_errors (none unless it said so), and the failure lists them.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/core/Log.h"

namespace testsupport {

class LogCheckedTest : public ::testing::Test {
 protected:
  LogCheckedTest() { plat::Log::clear(); }
  void TearDown() override {
    std::string errors = earlier_;
    for (const auto& e : plat::Log::entries())
      if (e.level == plat::LogLevel::Error) errors += "\n  " + e.text;
    EXPECT_EQ(earlier_errors_ + plat::Log::error_count(), expected_errors_) << "logged errors:" << errors;
  }
  // The test means to provoke this many logged errors in total.
  void expect_errors(std::size_t n) { expected_errors_ = n; }
  // Empties the log for a test that reads it from here on; the errors logged so far still count.
  void clear_log() {
    for (const auto& e : plat::Log::entries())
      if (e.level == plat::LogLevel::Error) earlier_ += "\n  " + e.text;
    earlier_errors_ += plat::Log::error_count();
    plat::Log::clear();
  }

 private:
  std::size_t expected_errors_ = 0;
  std::size_t earlier_errors_ = 0;
  std::string earlier_;
};

}  // namespace testsupport
