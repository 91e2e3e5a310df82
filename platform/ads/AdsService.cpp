/*
 * Asks the current engine anew on each call; the fallback is one shared object, made on first
 * need.
 */
#include "platform/ads/AdsService.h"

#include "platform/ads/NoAds.h"
#include "platform/core/Engine.h"

namespace plat {

AdsService& AdsService::current() {
  if (Engine::has_current())
    if (auto* s = Engine::current().service<AdsService>()) return *s;
  static NoAds none;
  return none;
}

}  // namespace plat
