/*
 * Schedules its own Destroy by registered name, which removes the whole object and not just this
 * component.
 */
#include "store_core/feedback/AutoDestroy.h"

#include "platform/core/World.h"

namespace game {

PLAT_REFLECT(AutoDestroy) { t.method("Destroy", &AutoDestroy::Destroy); }

void AutoDestroy::on_start() { invoke("Destroy", 3.0f); }

void AutoDestroy::Destroy() { plat::destroy(&object()); }

}  // namespace game
