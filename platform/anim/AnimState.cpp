#include "platform/anim/AnimState.h"

namespace plat {

PLAT_REFLECT_STRUCT(AnimState) {
  t.field("name", &AnimState::name)
      .field("length", &AnimState::length)
      .field("loop", &AnimState::loop)
      .field("events", &AnimState::events);
}

}  // namespace plat
