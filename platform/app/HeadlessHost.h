#pragma once
// Drives one engine with fixed 10 ms frames (exact in nanoseconds), a seeded random stream, a fake
// wall clock and a captured log. Tests and the --headless game run through it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/FrameTimes.h"
#include "platform/core/Engine.h"
#include "platform/save/SaveStore.h"

namespace plat {

class ScriptedInput;

struct HostOptions {
  std::uint32_t seed = 1;
  std::int64_t frame_ns = 10'000'000;
  bool counter_guids = true;           // predictable identifiers for tests
  bool game_services = true;           // physics, navigation, tweens, sound... (see GameServices.h)
  bool navmesh = true;                 // with game_services: Detour navmesh, else straight-line walking
  int first_nav_tiles_per_frame = -1;  // see ServiceOptions; the window's spread build when positive
  // Saves go to SQLite files in this folder; empty keeps them in memory.
  std::string save_dir{};
};

class HeadlessHost {
 public:
  explicit HeadlessHost(HostOptions options = {});
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  Engine& engine() { return *engine_; }
  SaveStore& save() { return *save_; }
  // Scripted input for this run (null without the game services).
  ScriptedInput* input() { return input_; }
  World& world() { return engine_->world(); }
  const HostOptions& options() const { return options_; }

  // Called before every frame (scripted input feeds itself here).
  void set_before_frame(std::function<void()> fn) { before_frame_ = std::move(fn); }

  void run_frames(std::uint64_t n);
  // Runs whole frames until at least `seconds` have passed.
  void run_for(double seconds);
  // Runs frames until `done` holds (checked after each frame); false when `timeout_seconds` pass first.
  bool run_until(const std::function<bool()>& done, double timeout_seconds);

  std::uint64_t frames() const { return engine_->clock().frame(); }
  double seconds() const { return engine_->clock().time_since_start(); }
  // How long each frame's simulation took (wall time, not engine time).
  const FrameTimes& frame_times() const { return frame_times_; }

 private:
  void frame();

  HostOptions options_;
  std::unique_ptr<SaveStore> save_;
  std::unique_ptr<Engine> engine_;
  ScriptedInput* input_ = nullptr;
  std::function<void()> before_frame_;
  FrameTimes frame_times_;
};

}  // namespace plat
