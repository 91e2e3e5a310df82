/*
 * Drives coroutines and delayed calls from one queue of waits. Starting a routine runs it to its
 * first wait; that wait queues an entry stamped with the current frame, and run_phase later
 * resumes the due entries in queue order and erases the spent ones. Queue, owner and coroutine
 * promise share one RoutineState, and finish destroys the coroutine frame it holds. The clock is
 * held by reference and must outlive the scheduler.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace plat {
namespace {
Scheduler* g_scheduler = nullptr;
}

namespace {
// Destroyed this frame (the component or its object): its routines and delayed calls no longer run.
bool owner_going(const Component* c) { return !c || c->destroy_requested() || c->object().is_destroying(); }
}  // namespace

// The newest scheduler becomes the one current() returns; the destructor clears that pointer only
// if it still refers to itself.
Scheduler::Scheduler(const Clock& clock) : clock_(clock) { g_scheduler = this; }

Scheduler::~Scheduler() {
  clear();
  if (g_scheduler == this) g_scheduler = nullptr;
}

Scheduler& Scheduler::current() {
  if (!g_scheduler) {
    // The clock is declared first so that it is destroyed after the scheduler that refers to it.
    // Constructing the fallback also makes it current until another scheduler is created.
    static Clock idle;
    static Scheduler fallback(idle);
    return fallback;
  }
  return *g_scheduler;
}

std::shared_ptr<RoutineState> Scheduler::state_of(Routine::Handle h) const { return h.promise().state; }

RoutineHandle Scheduler::start(Component& owner, Routine r) {
  Routine::Handle h = r.release();
  if (!h) return {};
  auto s = std::make_shared<RoutineState>();
  s->frame = h;
  s->owner = Ref<Component>(&owner);
  s->id = next_id_++;
  // Must be set before the first resume, because a wait finds its state through the promise. State
  // and frame now refer to each other, and finish breaks that cycle by destroying the frame.
  h.promise().state = s;
  owner.routines_.push_back(s);
  // Forget finished routines of this owner now and then.
  if (owner.routines_.size() > 32)
    std::erase_if(owner.routines_, [](const std::shared_ptr<RoutineState>& x) { return x->finished; });
  resume(s);  // the first step runs now, up to its first wait
  return RoutineHandle(s);
}

void Scheduler::resume(const std::shared_ptr<RoutineState>& s) {
  if (s->finished || !s->frame) return;
  s->running = true;
  // A routine may start another, whose first step runs nested inside it, so the running routine is
  // the top of a stack.
  stack_.push_back(s.get());
  s->frame.resume();  // exceptions are caught by the promise
  stack_.pop_back();
  s->running = false;
  if (s->frame.done() || s->stop_requested) finish(s);
}

bool Scheduler::current_stopping() const { return !stack_.empty() && stack_.back()->stop_requested; }

void Scheduler::finish(const std::shared_ptr<RoutineState>& s) {
  s->finished = true;
  if (s->frame) {
    auto f = s->frame;
    // The handle is cleared before the frame is destroyed, so a destructor of a routine's local
    // that gets back to this state finds nothing left to destroy.
    s->frame = {};
    f.destroy();
  }
}

void Scheduler::stop(const std::shared_ptr<RoutineState>& s) {
  if (!s || s->finished) return;
  s->stop_requested = true;
  if (!s->running) finish(s);  // a running routine is finished when it next waits
}

void Scheduler::push(Wait w) {
  w.serial = next_serial_++;
  waits_.push_back(std::move(w));
}

void Scheduler::wait_time(Routine::Handle h, float seconds) {
  Wait w;
  w.kind = Kind::Time;
  w.routine = state_of(h);
  w.frame = clock_.frame();
  // A zero or very short wait still skips the current frame: queued in frame 10, it is first
  // looked at in frame 11.
  w.deadline_ns = clock_.time_ns() + seconds_to_ns(seconds);
  push(std::move(w));
}

void Scheduler::wait_frame(Routine::Handle h) {
  Wait w;
  w.kind = Kind::Frame;
  w.routine = state_of(h);
  w.frame = clock_.frame();
  push(std::move(w));
}

void Scheduler::wait_until(Routine::Handle h, std::function<bool()> pred) {
  Wait w;
  w.kind = Kind::Until;
  w.routine = state_of(h);
  w.frame = clock_.frame();
  w.pred = std::move(pred);
  push(std::move(w));
}

void Scheduler::invoke_after(Component& owner, float seconds, std::function<void()> fn) {
  Wait w;
  w.kind = Kind::Invoke;
  w.owner = Ref<Component>(&owner);
  w.frame = clock_.frame();
  w.deadline_ns = clock_.time_ns() + seconds_to_ns(seconds);
  w.fn = std::move(fn);
  push(std::move(w));
}

void Scheduler::cancel_invokes(Component& owner) {
  // Entries are only marked, since a delayed call may cancel others while run_phase walks the
  // queue; erasing here would shift them under it.
  for (auto& w : waits_)
    if (w.kind == Kind::Invoke && w.owner.get() == &owner) w.done = true;
}

void Scheduler::run_phase() {
  const std::size_t n = waits_.size();
  const std::int64_t now = clock_.time_ns();
  const std::uint64_t frame = clock_.frame();
  for (std::size_t i = 0; i < n; ++i) {
    Wait& w = waits_[i];
    if (w.done) continue;
    if (w.kind != Kind::Invoke && (!w.routine || w.routine->finished)) {
      w.done = true;
      continue;
    }
    if (w.frame >= frame) continue;  // every wait lasts at least one frame
    if (w.kind != Kind::Invoke && owner_going(w.routine->owner.get()))
      continue;  // freed at the end of the frame
    bool due = false;
    switch (w.kind) {
      case Kind::Time:
      case Kind::Invoke:
        due = now >= w.deadline_ns;
        break;
      case Kind::Frame:
        due = true;
        break;
      case Kind::Until:
        try {
          due = w.pred();
        } catch (const std::exception& e) {
          Log::error(std::string("a routine's wait condition failed: ") + e.what());
          stop(w.routine);
          w.done = true;
          continue;
        }
        break;
    }
    if (!due) continue;
    // Marked before the call runs, so code inside it no longer sees this entry as waiting.
    w.done = true;
    if (w.kind == Kind::Invoke) {
      Component* c = w.owner.get();
      auto fn = std::move(w.fn);
      if (!c || owner_going(c)) continue;
      try {
        fn();
      } catch (const std::exception& e) {
        Log::error(std::string("a delayed call of ") + std::string(c->type_name()) + " failed: " + e.what());
      }
    } else {
      // The local pointer keeps the state alive through resume, even when the routine ends there
      // and its promise is destroyed.
      auto r = std::move(waits_[i].routine);
      resume(r);
    }
    // Calls may add waits at the end; a deque keeps `w` and the others where they are.
  }
  std::erase_if(waits_, [](const Wait& w) { return w.done; });
}

void Scheduler::clear() {
  // Dropping the waits alone would leave suspended frames allocated, since each frame's promise
  // holds its own state; stop destroys them.
  for (auto& w : waits_) {
    if (w.routine) stop(w.routine);
  }
  waits_.clear();
}

std::size_t Scheduler::waiting_count() const {
  std::size_t n = 0;
  for (auto& w : waits_)
    if (!w.done) ++n;
  return n;
}

}  // namespace plat
