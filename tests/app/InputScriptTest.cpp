/*
 * Checks how InputScript reads its JSON and in which frame each event reaches the sink, then the
 * frame length and seeding of HeadlessHost. Most script tests feed a Recorder, which turns each
 * call into a line of text, so a frame's input can be compared as a list. Walks and faces take
 * several frames in it, which lets the tests see how later events are held back.
 */
#include "platform/app/InputScript.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/app/HeadlessHost.h"
#include "platform/core/Log.h"

namespace plat {
namespace {

// Stands in for the game's input. click, focus and tap_object return an empty text when they
// succeed and the reason when they are refused.
struct Recorder : InputSink {
  std::vector<std::string> seen;
  int frames_to_walk = 3;  // a face or walk_to takes this many frames, then ends
  bool walk_fails = false;
  void set_axis(const std::string& a, float v) override {
    // The cast drops the fraction, so 0.5 would be recorded as 0; the scripts here use whole
    // values.
    seen.push_back("axis " + a + "=" + std::to_string(int(v)));
  }
  void key_down(const std::string& k) override { seen.push_back("down " + k); }
  void key_up(const std::string& k) override { seen.push_back("up " + k); }
  void tap(Vec2 p) override {
    seen.push_back("tap " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
  }
  std::string click(const std::string& path) override {
    seen.push_back("click " + path);
    // Only this path is refused, which gives the tests a click that fails without ending the
    // script.
    return path == "Hidden" ? "hidden" : "";
  }
  std::string focus(const std::string& path) override {
    seen.push_back("focus " + path);
    return {};
  }
  void type_text(const std::string& text) override { seen.push_back("type " + text); }
  void backspace(int n) override { seen.push_back("backspace " + std::to_string(n)); }
  void submit() override { seen.push_back("submit"); }
  std::string tap_object(const ObjectTarget& t) override {
    seen.push_back("tap_object " + t.shown());
    return {};
  }
  // Called once a frame while a walk or face is under way. With frames_to_walk at 3 it returns
  // Running, Running, then Done, or Failed with a reason if walk_fails is set. The call is
  // recorded before the count, so the last frame shows up too.
  Progress step(const InputEvent& e, bool first, std::string& why) override {
    if (first) left_ = frames_to_walk;
    seen.push_back((e.kind == InputEvent::Kind::Face ? "face " : "walk ") + e.target.shown());
    if (--left_ > 0) return Progress::Running;
    if (walk_fails) {
      why = "stuck";
      return Progress::Failed;
    }
    return Progress::Done;
  }
  // Frames left for the current walk or face; reloaded when `first` is true, so one left
  // unfinished does not shorten the next.
  int left_ = 0;
};

TEST(InputScript, BrokenScriptsNameTheEventAndField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Events are counted from 1 in the messages. 1e39 is a valid JSON number but above the largest
  // float, about 3.4e38, so it is refused rather than turned into infinity; the same goes for
  // 1e300 in a tap.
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
      // Unknown fields and wrong types are refused, never read as something else.
      {R"([{"at":0,"key":"A"},{"at":1,"key":"B","hodl":2}])", "event 2: unknown field \"hodl\" for \"key\""},
      {R"([{"at":0,"click":"A/B","value":1}])", "event 1: unknown field \"value\" for \"click\""},
      {R"([{"at":0,"key":"A","hold":"2"}])", "\"hold\" must be a number"},
      {R"([{"at":0,"key":5}])", "\"key\" must be a non-empty text"},
      {R"([{"at":0,"axis":"Vertical","value":true}])", "\"value\" must be a number"},
      {R"([{"at":0,"focus":["UI/Name"]}])", "\"focus\" must be a non-empty text"},
      {R"([{"at":0,"type":7}])", "\"type\" must be a text"},
      {R"([{"at":0,"backspace":0}])", "\"backspace\" must be a whole number from 1 to 10000"},
      {R"([{"at":0,"backspace":1.5}])", "\"backspace\" must be a whole number"},
      {R"([{"at":0,"submit":"yes"}])", "\"submit\" must be true"},
      {R"([{"at":0,"face":{"path":"A"}}])", "\"face\" must be an object path or {\"id\": \"...\"}"},
      {R"([{"at":0,"face":{"id":""}}])", "\"face\" must be an object path"},
      {R"([{"at":0,"face":{"id":"a","x":1}}])", "\"face\" must be an object path"},
      {R"([{"at":0,"face":"A","within":2}])", "unknown field \"within\" for \"face\""},
      {R"([{"at":0,"walk_to":"A","within":0}])", "\"within\" must not be below"},
      {R"([{"at":0,"walk_to":"A","timeout":-1}])", "\"timeout\" must not be negative"},
      {R"([{"at":0,"walk_to":{"id":"u"},"within":"near"}])", "\"within\" must be a number"},
      {R"([{"at":0,"tap_object":3}])", "\"tap_object\" must be an object path"},
  };
  for (const Case& c : cases) {
    // A new text for each row, so a message left by the row before cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(InputScript::parse(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
  }
  std::string error;
  EXPECT_FALSE(InputScript::load("/nonexistent/script.json", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

// A face or walk_to holds the events after it until it ends; they then run in that same frame if due.
TEST(InputScript, EventsAfterAWalkWaitForIt) {
  std::string error;
  auto script = InputScript::parse(R"([
    {"at": 0.01, "walk_to": {"id": "unit-1"}, "within": 1.5},
    {"at": 0.02, "focus": "UI/Name"},
    {"at": 0.02, "type": "Corner"},
    {"at": 0.06, "backspace": 2},
    {"at": 0.06, "submit": true},
    {"at": 0.07, "face": "Store/Door", "timeout": 2},
    {"at": 0.07, "tap_object": "Register/Card"},
    {"at": 0.07, "click": "Hidden"}
  ])",
                                   error);
  ASSERT_TRUE(script) << error;
  Log::clear();
  Recorder rec;
  std::vector<std::vector<std::string>> per_frame;
  for (int f = 1; f <= 10; ++f) {
    // Cleared before each feed, so per_frame[f - 1] holds only what was sent at f * 0.01 s.
    rec.seen.clear();
    script->feed(f * 0.01, rec);
    per_frame.push_back(rec.seen);
  }
  using V = std::vector<std::string>;
  EXPECT_EQ(per_frame[0], V{"walk id 'unit-1'"});
  EXPECT_EQ(per_frame[1], V{"walk id 'unit-1'"});
  // The walk begins at 0.01 and ends in the third frame. Focus and type were due at 0.02, so they
  // follow it in this frame, in script order.
  EXPECT_EQ(per_frame[2], (V{"walk id 'unit-1'", "focus UI/Name", "type Corner"}));
  EXPECT_EQ(per_frame[3], V{});
  EXPECT_EQ(per_frame[5], (V{"backspace 2", "submit"}));
  EXPECT_EQ(per_frame[6], V{"face 'Store/Door'"});
  // The face takes the frames at 0.07, 0.08 and 0.09, and the two events due at 0.07 run right
  // after it ends.
  EXPECT_EQ(per_frame[8], (V{"face 'Store/Door'", "tap_object 'Register/Card'", "click Hidden"}));
  EXPECT_TRUE(script->finished());
  // A refused click is logged under its number in the script but does not fail it, unlike a walk
  // that fails.
  EXPECT_FALSE(script->failed());
  EXPECT_EQ(Log::count_containing("script: event 8 (click 'Hidden') refused: hidden"), 1u);
  Log::clear();
}

TEST(InputScript, AFailedWalkEndsTheScript) {
  std::string error;
  auto script = InputScript::parse(R"([{"at": 0, "walk_to": "Store/Door", "timeout": 1},
                                       {"at": 0, "key": "Space"}])",
                                   error);
  ASSERT_TRUE(script) << error;
  Log::clear();
  Recorder rec;
  rec.walk_fails = true;
  // The walk fails in the third frame, far short of its 1 s timeout, so the failure is the sink's
  // own. The three feeds after it must neither send the key nor log a second error.
  for (int f = 1; f <= 6; ++f) script->feed(f * 0.01, rec);
  EXPECT_TRUE(script->failed());
  EXPECT_TRUE(script->finished());
  EXPECT_EQ(script->failure(), "script: event 1 (walk_to 'Store/Door') failed: stuck");
  // `seen` is not cleared in this test, so the count covers all six feeds. The key was due at 0
  // but waited behind the walk.
  EXPECT_EQ(std::count(rec.seen.begin(), rec.seen.end(), "down Space"), 0);
  EXPECT_EQ(Log::error_count(), 1u);
  Log::clear();
}

TEST(InputScript, EventsArriveOnTheFrameTheyAreDue) {
  std::string error;
  // The tap is listed first but due later, so events must be put in order of time; the two at 0.02
  // keep the order in which they are written.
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
  // Seven frames feed the times 0.01 to 0.07, so per_frame[1] is what was due at 0.02.
  host.run_frames(7);
  using V = std::vector<std::string>;
  EXPECT_EQ(per_frame[0], V{});
  EXPECT_EQ(per_frame[1], (V{"axis Horizontal=1", "down Space"}));
  // Space has no "hold" and is released in the next frame, before that frame's new key goes down.
  EXPECT_EQ(per_frame[2], (V{"up Space", "down Left Shift"}));
  EXPECT_EQ(per_frame[3], V{});
  // Left Shift went down at 0.03 with a hold of 0.02, so its release falls at 0.05, ahead of the
  // tap due at the same time.
  EXPECT_EQ(per_frame[4], (V{"up Left Shift", "tap 640,360"}));
  EXPECT_EQ(per_frame[5], (V{"click Canvas/Button"}));
  EXPECT_TRUE(script->finished());
}

TEST(HeadlessHost, FramesAreExactTenMilliseconds) {
  HeadlessHost host;
  host.run_for(1.0);
  EXPECT_EQ(host.frames(), 100u);
  // Compared as whole nanoseconds: 100 frames of 10,000,000 make exactly one second, with no
  // rounding error building up.
  EXPECT_EQ(host.engine().clock().time_ns(), 1'000'000'000);
  int n = 0;
  // The condition is tried once after each frame, so its 20th call comes at frame 120.
  EXPECT_TRUE(host.run_until([&] { return ++n == 20; }, 1.0));
  EXPECT_EQ(host.frames(), 120u);
  // A condition that stays false uses up the whole limit: 0.5 s is 50 more frames, and the result
  // is false.
  EXPECT_FALSE(host.run_until([] { return false; }, 0.5));
  EXPECT_EQ(host.frames(), 170u);
}

TEST(HeadlessHost, SeedGivesTheSameDraws) {
  auto draws = [](std::uint32_t seed) {
    // A new host for each call, so the draws start from the seed and not from where an earlier
    // sequence stopped.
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
