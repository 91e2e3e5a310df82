#pragma once
// Removes its object 3 s after it starts (dust effects).
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class AutoDestroy : public plat::Component {
  PLAT_COMPONENT(AutoDestroy)

  void Destroy();

  void on_start() override;
};

}  // namespace game
