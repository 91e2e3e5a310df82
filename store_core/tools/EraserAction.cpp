/*
 * Plays the eraser's effect and sound together when its action fires. The particle system is
 * looked up once at start.
 */
#include "store_core/tools/EraserAction.h"

#include "platform/core/GameObject.h"
#include "platform/render/Particles.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"

namespace game {

PLAT_REFLECT(EraserAction) { t.method("ShootParticle", &EraserAction::ShootParticle); }

void EraserAction::on_start() {
  if (const plat::GameObject* first = object().child(0)) _particleSystem = first->get<plat::Particles>();
}

// The two parts are independent: without particles the sound still plays, and without a hub or
// sound handler the particles do.
void EraserAction::ShootParticle() {
  if (plat::Particles* p = _particleSystem.get()) p->play();
  GlobalVariables* hub = GlobalVariables::hub();
  if (SFXHandler* s = hub ? hub->sfxHandler.get() : nullptr) s->playSFX(kSound);
}

}  // namespace game
