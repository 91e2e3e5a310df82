#pragma once
// A fresh engine per test, stepped in exact 10 ms frames, with a shared trace that test components
// write to. Every test fails on a logged error it did not expect.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"
#include "tests/support/LogCheckedTest.h"

namespace coretest {

constexpr std::int64_t kFrameNs = 10'000'000;

// What the test components did, in order ("name.hook@frame").
inline std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}
inline std::uint64_t frame_now() { return plat::Engine::current().clock().frame(); }
inline void note(const std::string& what) { trace().push_back(what + "@" + std::to_string(frame_now())); }

// A service that runs one action in a given phase of a given frame.
class PhaseAction : public plat::Service {
 public:
  void arm(plat::Phase p, std::uint64_t frame, std::function<void()> fn) {
    phase_ = p;
    frame_ = frame;
    fn_ = std::move(fn);
  }
  void run(plat::Phase p) override {
    if (p != phase_ || !fn_ || frame_now() != frame_) return;
    auto f = std::move(fn_);
    fn_ = nullptr;
    f();
  }

 private:
  plat::Phase phase_ = plat::Phase::Update;
  std::uint64_t frame_ = 0;
  std::function<void()> fn_;
};

class CoreTest : public testsupport::LogCheckedTest {
 protected:
  CoreTest() {
    plat::Log::clear();
    plat::Run::reset();
    trace().clear();
  }
  // Runs whole frames of 10 ms.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.tick(kFrameNs);
  }
  std::uint64_t frame() { return engine_.clock().frame(); }
  plat::World& world() { return engine_.world(); }
  std::size_t errors_containing(std::string_view part) const {
    std::size_t n = 0;
    for (auto& e : plat::Log::entries())
      if (e.level == plat::LogLevel::Error && e.text.find(part) != std::string::npos) ++n;
    return n;
  }

  plat::Engine engine_;
};

}  // namespace coretest
