/*
 * Tests the layer of the collider's own object, so whatever enters on another layer passes in
 * silence.
 */
#include "customers_checkout_staff/register/ScanEnter.h"

#include "platform/physics/Collider.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/world/Layers.h"

namespace game {

PLAT_REFLECT(ScanEnter) {}

void ScanEnter::on_trigger_enter(plat::Collider& other) {
  if (other.object().layer() == Layers::InteractableLayer) Feedback::sound(kBeep);
}

}  // namespace game
