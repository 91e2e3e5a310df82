/*
 * Describes an animation state to the reflection system and checks that the receiver can take its
 * events.
 */
#include "platform/anim/AnimState.h"

#include "platform/core/GameObject.h"

namespace plat {

PLAT_REFLECT_STRUCT(AnimState) {
  t.field("name", &AnimState::name)
      .field("length", &AnimState::length)
      .field("loop", &AnimState::loop)
      .field("events", &AnimState::events);
}

void AnimState::check_events(const GameObject& receiver, const std::string& field,
                             std::vector<DataMistake>& out) const {
  // The path leads to the exact entry: field "states[2]" and the first event give
  // "states[2].events[0].method".
  for (std::size_t i = 0; i < events.size(); ++i)
    if (!events[i].receivable_by(receiver))
      out.push_back(
          {field + ".events[" + std::to_string(i) + "].method",
           "state '" + name + "' calls '" + events[i].method + "', which no component of the object has"});
}

}  // namespace plat
