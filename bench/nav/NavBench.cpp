/*
 * Times two navigation operations on a synthetic store: a refresh after one obstacle has moved,
 * and a path query from corner to corner. Each benchmark builds its own Store ahead of the timed
 * loop, and the constructor ends with a first refresh, so the loops measure only the later work.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/DetourNav.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"

namespace {

using plat::Vec3;

plat::NavBuildSettings settings(float cell) {
  plat::NavBuildSettings s;
  s.cell_size = cell;
  return s;
}

// A 40 x 30 floor with six rows of shelf units.
struct Store {
  plat::Engine engine;
  plat::DetourNav& nav;
  plat::GameObject* moving = nullptr;

  explicit Store(float cell = 0.1f) : nav(engine.add_service<plat::DetourNav>(settings(cell))) {
    auto* floor = engine.world().create("Floor");
    floor->transform().set_position(Vec3(0, -0.05f, 0));
    floor->add<plat::NavSurface>()->set_size(Vec3(40, 0.1f, 30));
    for (int row = 0; row < 6; ++row)
      for (int i = 0; i < 8; ++i) {
        auto* unit = engine.world().create("Unit");
        // Columns run from x = -14 to 14 and rows from z = -10 to 10, both 4 apart: 48 units.
        unit->transform().set_position(Vec3(-14.0f + i * 4.0f, 0, -10.0f + row * 4.0f));
        auto* ob = unit->add<plat::NavObstacle>();
        ob->set_size(Vec3(2, 2, 0.6f));
        ob->set_center(Vec3(0, 1, 0));
        moving = unit;
      }
    nav.refresh();
  }
};

void BM_RebuildAfterMove(benchmark::State& state) {
  Store store(static_cast<float>(state.range(0)) / 100.0f);
  float x = 0;
  for (auto _ : state) {
    // Alternates +0.01 and -0.01, so the unit moves on every iteration yet does not drift.
    x = x > 0 ? -0.01f : 0.01f;
    store.moving->transform().translate(Vec3(x, 0, 0));
    store.nav.refresh();
  }
}
// The argument is the cell size in hundredths.
BENCHMARK(BM_RebuildAfterMove)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_PathAcrossStore(benchmark::State& state) {
  Store store;
  for (auto _ : state) benchmark::DoNotOptimize(store.nav.find_path(Vec3(-18, 0, -13), Vec3(18, 0, 13)));
}
BENCHMARK(BM_PathAcrossStore)->Unit(benchmark::kMicrosecond);

}  // namespace
