/*
 * Derives the shop time from the wall-clock second stored at start, recomputing it in full each
 * frame: 90 real seconds later it shows 09:00.
 */
#include "store_core/day/GameClock.h"

#include "platform/core/Engine.h"
#include "platform/text/Text.h"
#include "platform/ui/Text.h"

namespace game {

PLAT_REFLECT(GameClock) { t.field("clockText", &GameClock::clockText); }

void GameClock::on_start() { initialTime = plat::time().wall_seconds(); }

void GameClock::on_update() {
  currentTime = kStartTime + (plat::time().wall_seconds() - initialTime) * kSpeed;
  if (plat::Text* t = clockText.get()) t->text = plat::format_hhmm(currentTime);
}

}  // namespace game
