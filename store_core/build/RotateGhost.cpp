#include "store_core/build/RotateGhost.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "store_core/build/RaycastGhost.h"
#include "store_core/hub/GlobalVariables.h"

namespace game {

PLAT_REFLECT(RotateGhost) {
  t.field("rotateDuration", &RotateGhost::rotateDuration);
  t.method("Rotate90", &RotateGhost::Rotate90).method("RotateMinus90", &RotateGhost::RotateMinus90);
}

void RotateGhost::Rotate90() { turn(90.0f); }
void RotateGhost::RotateMinus90() { turn(-90.0f); }

void RotateGhost::turn(float degrees) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub || hub->rotateHappen) return;
  RaycastGhost* ghost = hub->globalGhost.get();
  if (!ghost) return;  // no ghost to turn: nothing starts, so nothing is left waiting for its end
  hub->rotateHappen = true;
  plat::GameObject& g = ghost->object();
  plat::Vec3 to = g.transform().euler_angles();
  to.y += degrees;
  plat::Ref<GlobalVariables> hubRef(hub);
  // Cleared when the turn completes and also when it is cut short (the ghost placed mid-turn).
  plat::Tweens::current().rotate(g, to, rotateDuration, plat::Ease::OutQuad).on_end([hubRef] {
    if (GlobalVariables* h = hubRef.get()) h->rotateHappen = false;
  });
}

}  // namespace game
