/*
 * Forwards each request to the part the hub holds, looked up anew on every call, so callers need
 * not test for a hub or keep references.
 */
#include "store_core/feedback/Feedback.h"

#include "store_core/feedback/NotificationHandler.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/player/Vosk_CameraController.h"
#include "store_core/player/Vosk_PlayerControllerDemo.h"

namespace game {

void Feedback::toast(const std::string& text) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (NotificationHandler* n = hub ? hub->notificationHandler.get() : nullptr) n->ShowNotification(text);
}

void Feedback::sound(int number) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (SFXHandler* s = hub ? hub->sfxHandler.get() : nullptr) s->playSFX(number);
}

void Feedback::player_controls(bool on) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub) return;
  // Each part is tested on its own, so a scene with only one of the two still has that one
  // switched.
  if (auto* p = hub->playerController.get()) p->set_enabled(on);
  if (auto* c = hub->cameraController.get()) c->set_enabled(on);
}

void Feedback::show(const plat::Ref<plat::GameObject>& object, bool on) {
  if (plat::GameObject* g = object.get()) g->set_active(on);
}

}  // namespace game
