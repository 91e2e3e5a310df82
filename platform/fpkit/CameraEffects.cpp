/*
 * Advances the registered, enabled kits once per late phase. Kits add and remove themselves from
 * their enable and disable hooks, and entries whose kit is gone are swept out along the way.
 */
#include "platform/fpkit/CameraEffects.h"

#include "platform/core/Engine.h"
#include "platform/fpkit/CameraEffectsKit.h"

namespace plat {

CameraEffects* CameraEffects::find() {
  return Engine::has_current() ? Engine::current().service<CameraEffects>() : nullptr;
}

void CameraEffects::add(CameraEffectsKit& k) {
  for (auto& r : kits_)
    if (r.get() == &k) return;
  kits_.emplace_back(&k);
}

void CameraEffects::remove(CameraEffectsKit& k) {
  std::erase_if(kits_, [&](const Ref<CameraEffectsKit>& r) { return r.get() == &k || !r; });
}

void CameraEffects::run(Phase p) {
  if (p != Phase::Late) return;
  const std::int64_t dt_ns = Engine::current().clock().delta_ns();
  // Walking a copy keeps the loop valid if add() or remove() changes kits_ during an advance.
  const auto snapshot = kits_;
  for (auto& r : snapshot)
    if (CameraEffectsKit* k = r.get(); k && k->active_and_enabled()) k->advance(dt_ns);
  std::erase_if(kits_, [](const Ref<CameraEffectsKit>& r) { return !r; });
}

}  // namespace plat
