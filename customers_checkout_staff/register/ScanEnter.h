#pragma once
// The scanner's trigger volume: every interactable-layer object entering it beeps (sound 14).
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class ScanEnter : public plat::Component {
  PLAT_COMPONENT(ScanEnter)

  static constexpr int kBeep = 14;

  void on_trigger_enter(plat::Collider& other) override;
};

}  // namespace game
