#pragma once
// One state of an animator, or one clip of a legacy clip player: its name, length, looping and events.
#include <string>
#include <vector>

#include "platform/anim/AnimEvent.h"
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace plat {

struct AnimState {
  PLAT_STRUCT(AnimState)
  std::string name;
  float length = 1.0f;  // seconds at playback speed 1
  bool loop = false;
  std::vector<AnimEvent> events;

  // Adds a mistake for every event whose method no component of `receiver` has; `field` names this
  // state in the component ("states[2]").
  void check_events(const GameObject& receiver, const std::string& field,
                    std::vector<DataMistake>& out) const;
};

}  // namespace plat
