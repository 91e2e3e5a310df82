/*
 * Runs a panel's grow and shrink as two tweens, linked by completion handlers. With the default
 * times and ScaleBack set, the shrink starts after 1 second and ends at 1.6. Without ScaleBack the
 * panel stays grown until something calls ScaleDown.
 */
#include "store_core/feedback/ScaleUp.h"

#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace game {

PLAT_REFLECT(ScaleUp) {
  t.field("targetScale", &ScaleUp::targetScale)
      .field("duration", &ScaleUp::duration)
      .field("durationDown", &ScaleUp::durationDown)
      .field("ScaleBack", &ScaleUp::ScaleBack)
      .field("destroy", &ScaleUp::destroy)
      .field("ActivateSomething", &ScaleUp::ActivateSomething)
      .field("toActivate", &ScaleUp::toActivate)
      .field("invokeWait", &ScaleUp::invokeWait);
  // on_enable passes this same name to invoke, so the two strings must change together.
  t.method("ScaleDown", &ScaleUp::ScaleDown);
}

// The rectangle's scale is its object's local scale, so the tweens scale the object.
void ScaleUp::on_enable() {
  transRect = get<plat::RectTransform>();
  auto grow = plat::Tweens::current().scale(object(), plat::Vec3(targetScale.x, targetScale.y, 1.0f),
                                            duration, plat::Ease::Linear);
  if (ScaleBack) grow.on_complete([this] { invoke("ScaleDown", invokeWait); }, this);
}

void ScaleUp::ScaleDown() {
  auto shrink =
      plat::Tweens::current().scale(object(), plat::Vec3(0, 0, 1), durationDown, plat::Ease::Linear);
  // The end steps wait for the shrink to finish. toActivate is shown before this object goes, and
  // the object is still used after the destroy call.
  shrink.on_complete(
      [this] {
        if (ActivateSomething && toActivate) toActivate->set_active(true);
        if (destroy) plat::destroy(&object());
        object().set_active(false);
      },
      this);
}

}  // namespace game
