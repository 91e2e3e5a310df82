// Per-frame engine overhead: 2,000 objects, each with a component that updates every frame, a share
// of them also running routines. One iteration is one whole frame (Engine::tick of 10 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"

namespace {

constexpr int kObjects = 2000;
constexpr std::int64_t kFrameNs = 10'000'000;

// A little work per frame, like a customer walking: move along its forward axis.
class Walker : public plat::Component {
  PLAT_COMPONENT(Walker)
  float speed = 1.0f;
  float walked = 0.0f;
  void on_update() override {
    const float d = speed * plat::time().delta_time();
    walked += d;
    transform().set_local_position(transform().local_position() + plat::Vec3(0, 0, d));
  }
};
PLAT_REFLECT(Walker) { t.field("speed", &Walker::speed); }

plat::Routine timed_loop(float wait) {
  while (true) co_await plat::seconds(wait);
}
plat::Routine frame_loop() {
  while (true) co_await plat::next_frame();
}
plat::Routine poll_loop(plat::Ref<Walker> w) {
  while (true) {
    co_await plat::until([w] { return w && w->walked > 1e9f; });
  }
}

struct Scene {
  plat::Engine engine;
  std::vector<Walker*> walkers;
  // `depth` 0: every object a root; otherwise objects hang in chains of that depth.
  Scene(int routine_share_percent, int depth) {
    plat::GameObject* parent = nullptr;
    for (int i = 0; i < kObjects; ++i) {
      if (depth == 0 || i % depth == 0) parent = nullptr;
      plat::GameObject* o = engine.world().create("Obj", parent);
      parent = o;
      Walker* w = o->add<Walker>();
      walkers.push_back(w);
      if (i * 100 < kObjects * routine_share_percent) {
        switch (i % 3) {
          case 0:
            w->start(timed_loop(0.1f));
            break;
          case 1:
            w->start(frame_loop());
            break;
          default:
            w->start(poll_loop(w));
            break;
        }
      }
    }
    engine.tick(kFrameNs);  // the start phase
  }
};

void BM_Frame(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) scene.engine.tick(kFrameNs);
  state.counters["objects"] = kObjects;
  state.counters["waits"] = static_cast<double>(scene.engine.scheduler().waiting_count());
}
// Args: percent of objects with a routine, hierarchy depth (0 = all roots).
BENCHMARK(BM_Frame)
    ->ArgNames({"routines%", "depth"})
    ->Args({0, 0})
    ->Args({20, 0})
    ->Args({100, 0})
    ->Args({20, 4})
    ->Unit(benchmark::kMicrosecond);

// The same updates called directly, without the engine: the work itself, to subtract.
void BM_DirectUpdates(benchmark::State& state) {
  Scene scene(0, 0);
  for (auto _ : state) {
    for (Walker* w : scene.walkers) w->on_update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DirectUpdates)->Unit(benchmark::kMicrosecond);

}  // namespace
