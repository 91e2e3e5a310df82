/*
 * Starts hosts on a save folder, loads the store scene, times single frames and prints the
 * figures. A section calls start_program, then switch_to_store, and only then times frames on that
 * host.
 */
#include "bench/store/StoreBenchSupport.h"

#include <algorithm>
#include <cstdio>

#include "platform/app/GameServices.h"
#include "platform/core/Run.h"
#include "platform/scene/SceneLoader.h"

namespace storebench {

std::filesystem::path assets() { return std::filesystem::path(GAME_SOURCE_DIR) / "assets"; }

double ms_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  // Adding 0.5 before the cut rounds to the nearest rank: 5 values at p = 0.5 give 2.5, so index
  // 2, the middle; 4 values give 2.0, the upper of the two middle ones.
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

void row(const char* what, double value, const char* unit, const char* goal_text, double goal,
         bool higher_is_better) {
  // Both directions meet the goal at 1 or less: 0.05 ms against 0.10 gives 0.5, and 400x against
  // 200x, higher being better, gives 0.5 too.
  const double ratio = goal > 0 ? (higher_is_better ? goal / value : value / goal) : 0.0;
  std::printf("  %-44s %10.3f %-3s  goal %-10s ratio %6.2f %s\n", what, value, unit, goal_text, ratio,
              ratio <= 1.0 ? "meets" : "misses");
}

void info(const char* what, double value, const char* unit) {
  std::printf("  %-44s %10.3f %s\n", what, value, unit);
}

std::unique_ptr<plat::HeadlessHost> start_program(const std::string& dir, std::uint32_t seed) {
  plat::Run::reset();
  plat::HostOptions o;
  o.seed = seed;
  o.save_dir = dir;
  o.first_nav_tiles_per_frame = plat::kWindowFirstNavTiles;  // as the window builds the first mesh
  auto host = std::make_unique<plat::HeadlessHost>(o);
  plat::SceneLoader::register_scenes(host->engine().scenes(), assets());
  return host;
}

bool switch_to_store(plat::HeadlessHost& host) {
  if (host.engine().scenes().switch_now(host.world(), "MainShopScene")) return true;
  std::fprintf(stderr, "store_bench: the store scene does not start\n");
  return false;
}

double frame_ms(plat::HeadlessHost& host) {
  const auto t0 = Clock::now();
  host.run_frames(1);
  return ms_since(t0);
}

}  // namespace storebench
