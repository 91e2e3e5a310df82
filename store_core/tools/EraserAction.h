#pragma once
// On the eraser's model: its burst of particles and sound 11, bound in the scene to the eraser's
// action (an animation event of its "EraserUse" state).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Particles;
}

namespace game {

class EraserAction : public plat::Component {
  PLAT_COMPONENT(EraserAction)

  static constexpr int kSound = 11;

  plat::Ref<plat::Particles> _particleSystem;  // run-time: the effect on the model's first child

  void ShootParticle();

  void on_start() override;
};

}  // namespace game
