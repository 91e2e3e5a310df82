// The fixed phase order of one frame, the per-type update order, and scene switches.
#include <string>
#include <thread>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

// Checks the order of a frame by putting two kinds of entry in one trace: phase names from a
// recording service, and lines from components, routines, callbacks and scene builders. These
// entries carry no frame number, so a test has to clear the trace, or add the recorder late, to
// see one frame alone. The clock test stands apart and advances a Clock without an engine.
const char* phase_name(plat::Phase p) {
  switch (p) {
    case plat::Phase::SceneSwitch:
      return "SceneSwitch";
    case plat::Phase::MainThread:
      return "MainThread";
    case plat::Phase::Input:
      return "Input";
    case plat::Phase::Physics:
      return "Physics";
    case plat::Phase::Start:
      return "Start";
    case plat::Phase::Update:
      return "Update";
    case plat::Phase::Routines:
      return "Routines";
    case plat::Phase::Tweens:
      return "Tweens";
    case plat::Phase::Late:
      return "Late";
    case plat::Phase::Render:
      return "Render";
    case plat::Phase::EndOfFrame:
      return "EndOfFrame";
  }
  return "?";
}

class PhaseRecorder : public plat::Service {
 public:
  // The name lands after the engine's own work in that phase, as "posted callback" before
  // "MainThread" shows, so it marks the end of a phase and not its beginning.
  void run(plat::Phase p) override { trace().push_back(phase_name(p)); }
};

class FoReader : public plat::Component {
  PLAT_COMPONENT(FoReader)
  void on_start() override { trace().push_back(object().name() + ".start"); }
  void on_update() override { trace().push_back(object().name() + ".update"); }
  void on_destroy() override { trace().push_back(object().name() + ".destroy"); }
};
PLAT_REFLECT(FoReader) {}

// The aim: its readers must see this frame's ray, so it updates first.
class FoAim : public plat::Component {
  PLAT_COMPONENT(FoAim)
  void on_update() override { trace().push_back("aim.update"); }
};
// A lower order updates first. The aim is created after the reader and still comes before it in
// the trace.
PLAT_REFLECT(FoAim) { t.order(-100); }

class FrameOrderTest : public CoreTest {};

TEST_F(FrameOrderTest, OneFrameRunsThePhasesInOrder) {
  engine_.scenes().register_scene("Next", [](plat::World& w, std::string&) {
    trace().push_back("next scene built");
    w.create("N")->add<FoReader>();
    return true;
  });
  FoReader* r = world().create("reader")->add<FoReader>();
  world().create("aim")->add<FoAim>();
  // Gets the reader and the aim started here, so that "late" is the only one with a start line in
  // the traced frame.
  step();
  // Runs up to its first wait when started and resumes in the next frame's routine phase. The
  // lambda captures nothing, so the coroutine does not depend on the closure staying alive.
  auto waiting = []() -> plat::Routine {
    co_await plat::next_frame();
    trace().push_back("routine");
  };
  FoReader* late = world().create("late")->add<FoReader>();
  late->start(waiting());
  // 5 ms is less than one frame, so the call falls due in the very next one, after the routines.
  late->invoke_after(0.005f, [] { trace().push_back("delayed call"); });
  engine_.add_service<PhaseRecorder>();
  std::thread ads([this] { engine_.main_queue().post([] { trace().push_back("posted callback"); }); });
  ads.join();  // posted from another thread, run in the main-thread phase
  PhaseAction& act = engine_.add_service<PhaseAction>();
  // Both requests are made in the update phase but carried out later. The reader is destroyed just
  // before "EndOfFrame", while the scene change follows it: "late" goes with the old scene, then
  // the new one is built.
  act.arm(plat::Phase::Update, frame() + 1, [r] {
    plat::destroy(&r->object());
    plat::SceneManager::current().load("Next");
  });
  trace().clear();
  step();
  EXPECT_EQ(trace(),
            (std::vector<std::string>{
                "SceneSwitch",    "posted callback", "MainThread",  "Input",  "Physics",            //
                "late.start",     "Start",                                                          //
                "aim.update",     "reader.update",   "late.update", "Update",                       //
                "routine",        "delayed call",    "Routines",    "Tweens", "Late",    "Render",  //
                "reader.destroy", "EndOfFrame",                                                     //
                "late.destroy",   "next scene built"}));
}

TEST_F(FrameOrderTest, BackgroundSceneSwitchStartsItsObjectsInTheSameFrame) {
  engine_.scenes().register_scene("Shop", [](plat::World& w, std::string&) {
    w.create("S")->add<FoReader>();
    return true;
  });
  engine_.scenes().set_async_step(0.5f);
  auto load = engine_.scenes().load_async("Shop");
  load->allow_activation = false;
  // With activation held back, the new scene is not built however many frames pass, so the trace
  // stays empty.
  step(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9f) << "held until activation is allowed";
  EXPECT_FALSE(load->done);
  EXPECT_TRUE(trace().empty());
  load->allow_activation = true;
  // Added only now because its phase names would have filled the trace that was just checked to be
  // empty.
  engine_.add_service<PhaseRecorder>();
  step();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(engine_.scenes().active(), "Shop");
  // Needs at least seven entries. A full frame gives eleven phase names plus the start and update
  // lines of S, so there are thirteen.
  const std::vector<std::string> head(trace().begin(), trace().begin() + 7);
  EXPECT_EQ(head, (std::vector<std::string>{"SceneSwitch", "MainThread", "Input", "Physics", "S.start",
                                            "Start", "S.update"}));
}

TEST(Clock, TimeIsCountedInWholeNanoseconds) {
  plat::Clock c;
  c.use_fake_wall_clock({2028, 2, 28, 23, 59, 59, 500});
  for (int i = 0; i < 100; ++i) c.advance(kFrameNs);
  // Adding whole nanoseconds is exact. Adding 0.01f a hundred times could drift away from 1.
  EXPECT_EQ(c.time_ns(), 1'000'000'000);
  EXPECT_EQ(c.frame(), 100u);
  EXPECT_EQ(c.delta_time(), 0.01f);
  EXPECT_EQ(c.time(), 1.0f);
  // The fake wall clock follows the frames, across a leap day.
  const plat::WallTime w = c.wall_now();
  EXPECT_EQ((std::vector<int>{w.year, w.month, w.day, w.hour, w.minute, w.second, w.millisecond}),
            (std::vector<int>{2028, 2, 29, 0, 0, 0, 500}));
  // 86,400 passes of 1 s each make one day, so the clock goes from 00:00:00.500 on 29 February to
  // the same time on 1 March.
  for (int i = 0; i < 100 * 86400; i += 100) c.advance(100 * kFrameNs);
  const plat::WallTime m = c.wall_now();
  EXPECT_EQ((std::vector<int>{m.year, m.month, m.day, m.hour}), (std::vector<int>{2028, 3, 1, 0}));

  struct Case {
    float seconds;
    std::int64_t ns;
  };
  // 0.2f is really about 0.200000003, and plain scaling would give 200,000,003 ns, so the
  // conversion has to recover the short decimal. Negative waits become 0. Huge ones stop at a
  // quarter of the integer range, which leaves room to add the current time.
  const Case waits[] = {
      {0.2f, 200'000'000},          {0.0001f, 100'000}, {0.3f, 300'000'000}, {605.0f, 605'000'000'000},
      {1200.0f, 1'200'000'000'000}, {0.0f, 0},          {-2.0f, 0},          {1e30f, INT64_MAX / 4}};
  for (int round = 0; round < 2; ++round)  // the second time from the kept answers
    for (const Case& t : waits) EXPECT_EQ(plat::seconds_to_ns(t.seconds), t.ns) << t.seconds;
}

}  // namespace
}  // namespace coretest
