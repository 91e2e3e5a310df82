#pragma once
// One run of the engine: the world, the clock, the scheduler, the random stream, scenes and services,
// and the fixed frame order (see Service.h). Hosts (headless or windowed) call tick() once per frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Service.h"
#include "platform/core/World.h"

namespace plat {

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static Engine& current();
  static bool has_current();

  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  World& world() { return world_; }
  Random& random() { return random_; }
  GuidSource& guids() { return guids_; }
  SceneManager& scenes() { return scenes_; }
  MainThreadQueue& main_queue() { return main_queue_; }

  // Services run their phases in the order they were added.
  template <class S, class... A>
  S& add_service(A&&... args) {
    auto s = std::make_unique<S>(std::forward<A>(args)...);
    S& ref = *s;
    services_.push_back(std::move(s));
    return ref;
  }
  template <class S>
  S* service() const {
    for (auto& s : services_)
      if (auto* p = dynamic_cast<S*>(s.get())) return p;
    return nullptr;
  }

  void tick(std::int64_t dt_ns);
  Phase phase() const { return phase_; }

 private:
  void run_services(Phase p);

  Clock clock_;
  Scheduler scheduler_{clock_};
  Random random_{1};
  GuidSource guids_;
  MainThreadQueue main_queue_;
  SceneManager scenes_;
  std::vector<std::unique_ptr<Service>> services_;
  World world_;
  Phase phase_ = Phase::EndOfFrame;
  Engine* previous_ = nullptr;
};

// Shorthands for game code.
inline Clock& time() { return Engine::current().clock(); }
inline Random& random() { return Random::current(); }

}  // namespace plat
