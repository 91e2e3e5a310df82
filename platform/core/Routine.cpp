/*
 * Links coroutine frames to the scheduler: each wait hands its suspended handle to the current
 * Scheduler. A Routine owns its frame until release() empties it, so destroying the Routine then
 * frees nothing.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace plat {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();  // made but never started
}

void Routine::promise_type::unhandled_exception() {
  std::string where = "a routine";
  if (state) {
    if (Component* c = state->owner.get())
      where = "a routine of " + std::string(c->type_name()) + " on '" + c->object().path() + "'";
  }
  try {
    // Rethrows the exception in flight just to learn its type; both handlers swallow it, so the
    // failure ends only this routine.
    throw;
  } catch (const std::exception& e) {
    Log::error(where + " failed: " + e.what());
  } catch (...) {
    Log::error(where + " failed");
  }
}

void WaitSeconds::await_suspend(Routine::Handle h) const { Scheduler::current().wait_time(h, seconds); }
void WaitFrame::await_suspend(Routine::Handle h) const { Scheduler::current().wait_frame(h); }
// While the routine is being stopped, this suspends without calling pred.
bool WaitUntil::await_ready() const { return !Scheduler::current().current_stopping() && pred(); }
void WaitUntil::await_suspend(Routine::Handle h) const { Scheduler::current().wait_until(h, pred); }

}  // namespace plat
