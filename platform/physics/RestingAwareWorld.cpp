#include "platform/physics/RestingAwareWorld.h"

namespace plat {

void RestingAwareWorld::predictUnconstraintMotion(btScalar time_step) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isStaticOrKinematicObject() || body->getActivationState() == ISLAND_SLEEPING) continue;
    // Velocities are changed by the solver later in the step; here only damping and the predicted pose.
    body->applyDamping(time_step);
    body->predictIntegratedTransform(time_step, body->getInterpolationWorldTransform());
  }
}

}  // namespace plat
