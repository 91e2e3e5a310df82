/*
 * Eases the hands' walking layer in and out each frame, reaching the player's body and the hand
 * animator through the hub. A frame with either missing, or with no layer 1, changes nothing.
 */
#include "store_core/tools/AnimateMovement.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/CharacterController.h"
#include "store_core/hub/GlobalVariables.h"

namespace game {

PLAT_REFLECT(AnimateMovement) { t.field("lerpSpeed", &AnimateMovement::lerpSpeed); }

void AnimateMovement::on_update() {
  const GlobalVariables* hub = GlobalVariables::hub();
  if (!hub) return;
  const plat::CharacterController* body = hub->playerCharacterController.get();
  plat::Animator* hands = hub->BoxHandAnimator.get();
  if (!body || !hands || hands->layer_count() < 2) return;
  const float target = glm::length(body->velocity()) > 0.0f ? 1.0f : 0.0f;
  const float w = hands->layer_weight(1);
  // A share of the remaining gap: at speed 1 and 0.02 s frames, weight 0 becomes 0.02, then
  // 0.0396. The clamp keeps a long frame from overshooting.
  const float t = std::clamp(lerpSpeed * plat::time().delta_time(), 0.0f, 1.0f);
  hands->set_layer_weight(1, w + (target - w) * t);
}

}  // namespace game
