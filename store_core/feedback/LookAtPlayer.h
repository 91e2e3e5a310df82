#pragma once
// Keeps its object turned towards the first-person camera about the vertical axis only (labels above
// boxes, signs). Does nothing while the scene has no hub or no camera. It turns only when the camera
// stands somewhere else or the object itself (or an ancestor) moved since its last turn.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace game {

class LookAtPlayer : public plat::Component {
  PLAT_COMPONENT(LookAtPlayer)

  void on_update() override;

 private:
  // What the last turn was made from; a template copy starts afresh.
  struct Seen {
    bool valid = false;
    plat::Vec3 eye{0, 0, 0};
    std::uint64_t own_stamp = 0;
    Seen() = default;
    Seen(const Seen&) {}
    Seen& operator=(const Seen&) { return *this; }
  };
  Seen seen_;
};

}  // namespace game
