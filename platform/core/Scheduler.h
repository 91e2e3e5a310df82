#pragma once
// Runs waiting routines and delayed calls in the routine phase, in the order they started waiting.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace plat {

class Clock;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock);
  ~Scheduler();
  static Scheduler& current();

  // Starts a routine owned by `owner` and runs its first step now.
  RoutineHandle start(Component& owner, Routine r);
  // Stops a routine; one that is running right now stops when it next waits.
  void stop(const std::shared_ptr<RoutineState>& s);
  // A delayed call owned by a component: dropped if the owner is gone when it is due.
  void invoke_after(Component& owner, float seconds, std::function<void()> fn);
  void cancel_invokes(Component& owner);

  // Registers a wait of the running routine (used by the awaitables).
  void wait_time(Routine::Handle h, float seconds);
  void wait_frame(Routine::Handle h);
  void wait_until(Routine::Handle h, std::function<bool()> pred);

  // The routine phase: every wait registered before it began and due now is resumed, first in,
  // first out. Waits registered during the phase wait for a later frame.
  void run_phase();
  // Destroys every routine frame and drops every delayed call (scene-independent teardown).
  void clear();
  std::size_t waiting_count() const;
  // True while the routine running right now has been asked to stop: its next wait always suspends.
  bool current_stopping() const;

 private:
  enum class Kind { Time, Frame, Until, Invoke };
  struct Wait {
    std::uint64_t serial;
    Kind kind;
    std::int64_t deadline_ns = 0;
    std::uint64_t frame = 0;
    std::shared_ptr<RoutineState> routine;
    std::function<bool()> pred;
    std::function<void()> fn;
    Ref<Component> owner;
    bool done = false;
  };
  void push(Wait w);
  void resume(const std::shared_ptr<RoutineState>& s);
  void finish(const std::shared_ptr<RoutineState>& s);
  std::shared_ptr<RoutineState> state_of(Routine::Handle h) const;

  const Clock& clock_;
  std::deque<Wait> waits_;
  std::vector<RoutineState*> stack_;  // routines resumed and not yet suspended, innermost last
  std::uint64_t next_serial_ = 1;
  std::uint64_t next_id_ = 1;
};

}  // namespace plat
