#pragma once
// One running tween, as the tween service keeps it. Game code holds a TweenHandle instead.
#include <cstdint>
#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

namespace plat {

class GameObject;
class Tweens;

enum class TweenProperty { Position, LocalPosition, Rotation, LocalRotation, Scale, Custom };

struct TweenCallback {
  std::function<void()> fn;
  RefBase owner;  // when it was set and has died, the call is skipped
  bool owned = false;
};

struct Tween {
  enum class State { Running, Completed, Killed };

  Tweens* service = nullptr;
  std::uint64_t serial = 0;
  TweenProperty property = TweenProperty::Position;
  Ref<GameObject> object;                   // transform tweens
  RefBase target;                           // whose death stops the tween (the object, or any Object)
  std::function<void(const Vec3&)> setter;  // custom tweens
  Vec3 from{0, 0, 0}, to{0, 0, 0}, delta{0, 0, 0};
  std::int64_t duration_ns = 0;
  std::int64_t elapsed_ns = 0;
  Ease ease = kDefaultEase;
  TweenCallback on_complete, on_end;
  State state = State::Running;
  bool callbacks_done = false;
};

}  // namespace plat
