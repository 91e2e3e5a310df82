#pragma once
// Internal: Bullet's discrete dynamics world, except that a step's motion prediction passes over bodies
// that are asleep. Bullet predicts every dynamic body's next pose before it finds contacts, awake or
// not; an asleep body has no velocity, so its prediction is its own pose, and Bullet integrates and
// solves only awake bodies anyway. A store full of resting boxes then costs nothing per step until
// something wakes them.
#include <btBulletDynamicsCommon.h>

namespace plat {

class RestingAwareWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar time_step) override;
};

}  // namespace plat
