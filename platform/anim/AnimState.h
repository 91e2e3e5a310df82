#pragma once
// One state of an animator, or one clip of a legacy clip player: its name, length, looping and events.
#include <string>
#include <vector>

#include "platform/anim/AnimEvent.h"
#include "platform/core/TypeInfo.h"

namespace plat {

struct AnimState {
  PLAT_STRUCT(AnimState)
  std::string name;
  float length = 1.0f;  // seconds at playback speed 1
  bool loop = false;
  std::vector<AnimEvent> events;
};

}  // namespace plat
