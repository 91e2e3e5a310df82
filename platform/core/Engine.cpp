/*
 * Runs each frame as a fixed sequence in which the world, scheduler or scenes do their part of a
 * phase before the services get theirs. A new engine makes itself, its random stream and its guid
 * source current and remembers the engine before it, so engines can nest.
 */
#include "platform/core/Engine.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace plat {
namespace {
Engine* g_engine = nullptr;
}

void MainThreadQueue::run_all() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Taking the batch under the lock and calling it outside keeps other threads from waiting on
    // callbacks. What is queued meanwhile lands in the emptied `pending_` and waits for the next
    // run.
    batch.swap(pending_);
  }
  for (auto& f : batch) {
    try {
      f();
    } catch (const std::exception& e) {
      Log::error(std::string("a main-thread callback failed: ") + e.what());
    }
  }
}

Engine::Engine() {
  previous_ = g_engine;
  g_engine = this;
  Random::set_current(&random_);
  GuidSource::set_current(&guids_);
  scenes_.before_unload = [this] {
    // The list is read at call time, so services added after construction are told too.
    for (auto& s : services_) s->on_scene_unload();
  };
}

Engine::~Engine() {
  // Tear the scene down while the services (physics, tweens) still exist.
  world_.clear_all();
  scheduler_.clear();
  services_.clear();
  if (g_engine == this) g_engine = previous_;
  Random::set_current(previous_ ? &previous_->random_ : nullptr);
  GuidSource::set_current(previous_ ? &previous_->guids_ : nullptr);
}

Engine& Engine::current() {
  if (!g_engine) {
    // The constructor sets `g_engine`, so from then on this engine is found the usual way and
    // `has_current` returns true.
    static Engine fallback;
    return fallback;
  }
  return *g_engine;
}
bool Engine::has_current() { return g_engine != nullptr; }

void Engine::run_services(Phase p) {
  // Phases without engine work of their own, such as Input, get their value here; `tick` sets it
  // earlier where other work precedes the services.
  phase_ = p;
  for (auto& s : services_) {
    try {
      s->run(p);
    } catch (const std::exception& e) {
      // Services guard the game callbacks they make; this only keeps the frame going.
      Log::error(std::string("a service failed in the frame: ") + e.what());
    }
  }
}

void Engine::tick(std::int64_t dt_ns) {
  // Comes first so that the whole frame sees the new time and frame number.
  clock_.advance(dt_ns);
  phase_ = Phase::SceneSwitch;
  scenes_.run_switch_phase(world_);
  run_services(Phase::SceneSwitch);
  // A scene switched in just now starts this frame; anything created later starts next frame.
  world_.begin_frame(clock_.frame());
  phase_ = Phase::MainThread;
  main_queue_.run_all();
  run_services(Phase::MainThread);
  run_services(Phase::Input);
  run_services(Phase::Physics);
  phase_ = Phase::Start;
  world_.run_start_phase(clock_.frame());
  run_services(Phase::Start);
  phase_ = Phase::Update;
  world_.run_update_phase();
  run_services(Phase::Update);
  phase_ = Phase::Routines;
  scheduler_.run_phase();
  run_services(Phase::Routines);
  run_services(Phase::Tweens);
  run_services(Phase::Late);
  run_services(Phase::Render);
  phase_ = Phase::EndOfFrame;
  // Destroyed objects stay until after Render, so earlier phases can still reach them; EndOfFrame
  // services run after the flush.
  world_.flush_destroys();
  run_services(Phase::EndOfFrame);
  scenes_.run_end_of_frame(world_);
}

}  // namespace plat
