#include "platform/app/InputScript.h"

#include <gtest/gtest.h>

#include "platform/app/HeadlessHost.h"

namespace plat {
namespace {

struct Recorder : InputSink {
  std::vector<std::string> seen;
  void set_axis(const std::string& a, float v) override {
    seen.push_back("axis " + a + "=" + std::to_string(int(v)));
  }
  void key_down(const std::string& k) override { seen.push_back("down " + k); }
  void key_up(const std::string& k) override { seen.push_back("up " + k); }
  void tap(Vec2 p) override {
    seen.push_back("tap " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
  }
  bool click(const std::string& path) override {
    seen.push_back("click " + path);
    return true;
  }
};

TEST(InputScript, BrokenScriptsNameTheEventAndField) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"{", "not valid JSON"},
      {"{}", "must be a JSON array"},
      {"[1]", "event 1: must be an object"},
      {R"([{"key":"Space"}])", "event 1: \"at\" must be a number"},
      {R"([{"at":0,"key":"Space"},{"at":"x","key":"Space"}])", "event 2: \"at\" must be a number"},
      {R"([{"at":-1,"key":"Space"}])", "\"at\" must not be negative"},
      {R"([{"at":0}])", "needs exactly one of"},
      {R"([{"at":0,"key":"A","tap":[1,2]}])", "needs exactly one of"},
      {R"([{"at":0,"axis":"Horizontal"}])", "\"value\" must be a number"},
      {R"([{"at":0,"tap":[1]}])", "\"tap\" must be [x, y]"},
      {R"([{"at":0,"axis":"Mouse X","value":1e39}])", "\"value\" is beyond the range of a float"},
      {R"([{"at":0,"tap":[1e300,5]}])", "\"tap\" must be [x, y]"},
      {R"([{"at":0,"click":""}])", "\"click\" must be a non-empty text"},
      {R"([{"at":0,"key":"A","hold":-2}])", "\"hold\" must not be negative"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
  }
  std::string error;
  EXPECT_FALSE(InputScript::load("/nonexistent/script.json", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(InputScript, EventsArriveOnTheFrameTheyAreDue) {
  std::string error;
  auto script = InputScript::parse(R"([
    {"at": 0.05, "tap": [640, 360]},
    {"at": 0.02, "axis": "Horizontal", "value": 1},
    {"at": 0.02, "key": "Space"},
    {"at": 0.03, "key": "Left Shift", "hold": 0.02},
    {"at": 0.06, "click": "Canvas/Button"}
  ])",
                                   error);
  ASSERT_TRUE(script) << error;
  HeadlessHost host;
  Recorder rec;
  std::vector<std::vector<std::string>> per_frame;
  host.set_before_frame([&] {
    rec.seen.clear();
    // Input for a frame is what is due at the frame's own time.
    script->feed(host.seconds() + 0.01, rec);
    per_frame.push_back(rec.seen);
  });
  host.run_frames(7);
  using V = std::vector<std::string>;
  EXPECT_EQ(per_frame[0], V{});
  EXPECT_EQ(per_frame[1], (V{"axis Horizontal=1", "down Space"}));
  EXPECT_EQ(per_frame[2], (V{"up Space", "down Left Shift"}));
  EXPECT_EQ(per_frame[3], V{});
  EXPECT_EQ(per_frame[4], (V{"up Left Shift", "tap 640,360"}));
  EXPECT_EQ(per_frame[5], (V{"click Canvas/Button"}));
  EXPECT_TRUE(script->finished());
}

TEST(HeadlessHost, FramesAreExactTenMilliseconds) {
  HeadlessHost host;
  host.run_for(1.0);
  EXPECT_EQ(host.frames(), 100u);
  EXPECT_EQ(host.engine().clock().time_ns(), 1'000'000'000);
  int n = 0;
  EXPECT_TRUE(host.run_until([&] { return ++n == 20; }, 1.0));
  EXPECT_EQ(host.frames(), 120u);
  EXPECT_FALSE(host.run_until([] { return false; }, 0.5));
  EXPECT_EQ(host.frames(), 170u);
}

TEST(HeadlessHost, SeedGivesTheSameDraws) {
  auto draws = [](std::uint32_t seed) {
    HeadlessHost host(HostOptions{.seed = seed});
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) v.push_back(host.engine().random().range(0, 1000));
    return v;
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
}

}  // namespace
}  // namespace plat
