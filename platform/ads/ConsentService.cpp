/*
 * Asks the current engine anew on each call; the shared fallback keeps its status between calls.
 */
#include "platform/ads/ConsentService.h"

#include "platform/ads/NoConsent.h"
#include "platform/core/Engine.h"

namespace plat {

ConsentService& ConsentService::current() {
  if (Engine::has_current())
    if (auto* s = Engine::current().service<ConsentService>()) return *s;
  static NoConsent none;
  return none;
}

}  // namespace plat
