/*
 * Delivers an animation event by looking its method name up in the type information of each
 * component on the receiver. send_to() makes the calls, while receivable_by() does the same lookup
 * without calling, so a misspelt name can be reported early.
 */
#include "platform/anim/AnimEvent.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace plat {

PLAT_REFLECT_STRUCT(AnimEvent) {
  t.field("time", &AnimEvent::time)
      .field("method", &AnimEvent::method)
      .field("intArg", &AnimEvent::intArg)
      .field("floatArg", &AnimEvent::floatArg)
      .field("stringArg", &AnimEvent::stringArg)
      .field("boolArg", &AnimEvent::boolArg);
}

namespace {
// The method's own kind picks the field: with intArg 3 and floatArg 0.5, a Float method gets 0.5.
// A method without an argument gets an empty MethodArg.
MethodArg arg_for(ArgKind k, const AnimEvent& e) {
  switch (k) {
    case ArgKind::Int:
      return e.intArg;
    case ArgKind::Float:
      return e.floatArg;
    case ArgKind::String:
      return e.stringArg;
    case ArgKind::Bool:
      return e.boolArg;
    case ArgKind::None:
      break;
  }
  return {};
}
}  // namespace

bool AnimEvent::receivable_by(const GameObject& receiver) const {
  for (auto& c : receiver.components())
    if (c->type().find_method(method)) return true;
  return false;
}

void AnimEvent::send_to(GameObject& receiver) const {
  // A snapshot: the called method may add components.
  std::vector<Ref<Component>> targets;
  for (auto& c : receiver.components()) targets.emplace_back(c.get());
  bool any = false;
  for (auto& r : targets) {
    // Null when an earlier call in this loop destroyed the component.
    Component* c = r.get();
    if (!c) continue;
    const MethodInfo* m = c->type().find_method(method);
    if (!m) continue;
    // Set before the call, so it records that a receiver was found, not how its method fared.
    any = true;
    World::guarded(*c, "an animation event", [&] { m->call(*c, arg_for(m->kind, *this)); });
  }
  if (!any) Log::error("animation event '" + method + "' on '" + receiver.path() + "': no component has it");
}

}  // namespace plat
