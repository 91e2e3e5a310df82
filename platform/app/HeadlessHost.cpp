/*
 * Owns a save store and an engine, and steps them together: the hook, one engine tick, then a
 * commit of the saves. The public run methods differ only in when they stop, and all go through
 * frame(). The store is made before the engine and destroyed after it.
 */
#include "platform/app/HeadlessHost.h"

#include <chrono>
#include <cmath>

#include "platform/app/GameServices.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/save/SqliteSaveBackend.h"

namespace plat {

// The store becomes current before the engine exists, so code started by the engine can already
// find it. Without game services `input_` stays null.
HeadlessHost::HeadlessHost(HostOptions options) : options_(std::move(options)) {
  save_ = std::make_unique<SaveStore>(
      options_.save_dir.empty() ? nullptr : std::make_unique<SqliteSaveBackend>(options_.save_dir));
  SaveStore::set_current(save_.get());
  engine_ = std::make_unique<Engine>();
  if (options_.game_services) {
    add_game_services(*engine_,
                      ServiceOptions{.navmesh = options_.navmesh,
                                     .first_nav_tiles_per_frame = options_.first_nav_tiles_per_frame});
    input_ = &engine_->service<Input>()->add_source<ScriptedInput>();
  }
  engine_->random().seed(options_.seed);
  if (options_.counter_guids) engine_->guids().use_counter();
  engine_->clock().use_fake_wall_clock(WallTime{});
}

HeadlessHost::~HeadlessHost() {
  // The scene goes first, while the save store it writes to is still there.
  engine_.reset();
  save_.reset();
}

// The time recorded covers the tick and the save commit, but not the hook.
void HeadlessHost::frame() {
  if (before_frame_) before_frame_();
  const auto start = std::chrono::steady_clock::now();
  engine_->tick(options_.frame_ns);
  save_->commit();  // the frame's changes, all or nothing
  const auto spent = std::chrono::steady_clock::now() - start;
  frame_times_.add(
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(spent).count()));
}

void HeadlessHost::run_frames(std::uint64_t n) {
  for (std::uint64_t i = 0; i < n; ++i) frame();
}

// Counts from the current engine time in whole nanoseconds, so 0.025 s with 10 ms frames runs
// three frames. `frame_ns` must be above 0, or the end is never reached.
void HeadlessHost::run_for(double seconds) {
  const auto span = static_cast<std::int64_t>(std::llround(seconds * 1e9));
  const std::int64_t end = engine_->clock().time_ns() + span;
  while (engine_->clock().time_ns() < end) frame();
}

// `done` is not asked before the first frame, so a condition that already holds still costs one
// frame, and a timeout of 0 returns false without asking.
bool HeadlessHost::run_until(const std::function<bool()>& done, double timeout_seconds) {
  const auto span = static_cast<std::int64_t>(std::llround(timeout_seconds * 1e9));
  const std::int64_t end = engine_->clock().time_ns() + span;
  while (engine_->clock().time_ns() < end) {
    frame();
    if (done()) return true;
  }
  return false;
}

}  // namespace plat
