#pragma once
// The scene spawner: deliveries, new fixtures from the build preview, experience and rewards.
// Declared here so that the scene hub and the shop state can refer to it; its own feature fills it in.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace game {

class SpawnBox : public plat::Component {
  PLAT_COMPONENT(SpawnBox)
};

}  // namespace game
