#pragma once
// A panel that pops in: each time it is enabled it grows evenly from its current scale to
// (targetScale.x, targetScale.y, 1) over `duration`. With ScaleBack it calls ScaleDown by name
// `invokeWait` seconds after the growth; ScaleDown shrinks it to (0, 0, 1) over `durationDown`, then
// shows `toActivate` (ActivateSomething), destroys the object (destroy) and always hides it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class RectTransform;
}

namespace game {

class ScaleUp : public plat::Component {
  PLAT_COMPONENT(ScaleUp)

  plat::Vec2 targetScale{1, 1};
  float duration = 1.0f;
  float durationDown = 0.6f;
  plat::Ref<plat::RectTransform> transRect;  // run-time: taken on every enable
  bool ScaleBack = false;
  bool destroy = false;
  bool ActivateSomething = false;
  plat::Ref<plat::GameObject> toActivate;
  float invokeWait = 0.0f;

  void ScaleDown();

  void on_enable() override;
};

}  // namespace game
