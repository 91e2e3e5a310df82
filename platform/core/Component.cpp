/*
 * Connects a component to the services that run it: changes of the enabled flag are passed to the
 * world, and routines and delayed calls to the current scheduler. The component keeps shared
 * routine states in `routines_`, which its destructor finishes off.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace plat {

Component::~Component() {
  for (auto& r : routines_) {
    // Only a suspended coroutine frame may be destroyed, so a running one is left alone and just
    // marked finished below.
    if (r && !r->finished && !r->running && r->frame) {
      r->frame.destroy();
      r->frame = {};
    }
    if (r) r->finished = true;
  }
}

std::string_view Component::type_name() const { return type().name; }

Transform& Component::transform() const { return owner_->transform(); }

bool Component::active_and_enabled() const { return enabled_ && owner_ && owner_->active_in_hierarchy(); }

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // In these cases only the flag changes and the world is not told.
  if (!owner_ || owner_->is_template() || !created_ || !owner_->active_in_hierarchy()) return;
  if (on)
    owner_->world().on_component_enabled(*this);
  else
    owner_->world().on_component_disabled(*this);
}

RoutineHandle Component::start(Routine r) {
  // Only the object must be active; a switched-off component can still start routines.
  if (!owner_ || !owner_->active_in_hierarchy()) {
    Log::error("a routine cannot start on '" + (owner_ ? owner_->path() : std::string("?")) +
               "': the object is not active");
    return {};
  }
  return Scheduler::current().start(*this, std::move(r));
}

void Component::stop(const RoutineHandle& h) {
  // An empty handle, as `start` returns on failure, is ignored.
  if (h.state()) Scheduler::current().stop(h.state());
}

void Component::stop_all_routines() {
  // The list is moved out first so that changes to `routines_` while stopping cannot upset the
  // loop.
  auto list = std::move(routines_);
  routines_.clear();
  for (auto& r : list) Scheduler::current().stop(r);
}

void Component::invoke_after(float seconds, std::function<void()> fn) {
  Scheduler::current().invoke_after(*this, seconds, std::move(fn));
}

void Component::invoke(std::string_view method, float seconds) {
  const MethodInfo* m = type().find_method(method);
  if (!m) {
    Log::error(std::string(type_name()) + " has no method '" + std::string(method) + "' to call later");
    return;
  }
  Component* self = this;
  // Holds a raw pointer to the component, so it relies on the scheduler dropping the call once the
  // component is destroyed.
  invoke_after(seconds, [self, m] { m->call(*self, MethodArg{}); });
}

void Component::cancel_invokes() { Scheduler::current().cancel_invokes(*this); }

}  // namespace plat
