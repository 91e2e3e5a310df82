/*
 * Keeps the list of hover triggers and, in the late phase, gives each active one the object its
 * camera's forward ray met. Triggers that share a camera share its ray.
 */
#include "platform/render/RenderService.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/HoverTrigger.h"

namespace plat {

RenderService* RenderService::find() {
  return Engine::has_current() ? Engine::current().service<RenderService>() : nullptr;
}

void RenderService::add(HoverTrigger& t) {
  for (auto& r : triggers_)
    if (r.get() == &t) return;
  triggers_.push_back(Ref<HoverTrigger>(&t));
}

void RenderService::remove(HoverTrigger& t) {
  // Emptied references are dropped along with the trigger itself.
  std::erase_if(triggers_, [&t](const Ref<HoverTrigger>& r) { return !r || r.get() == &t; });
}

void RenderService::run(Phase p) {
  if (p == Phase::Late) update_hover();
}

void RenderService::update_hover() {
  rays_last_frame_ = 0;
  std::erase_if(triggers_, [](const Ref<HoverTrigger>& r) { return !r; });
  // One ray per camera; the hits are objects, kept only for this pass.
  std::vector<std::pair<const Camera*, const GameObject*>> seen;
  // The loop walks a copy, so an add() or remove() made during apply_hit() cannot invalidate it.
  const auto snapshot = triggers_;
  Camera* const main_camera = snapshot.empty() ? nullptr : Camera::main();
  for (const Ref<HoverTrigger>& ref : snapshot) {
    HoverTrigger* t = ref.get();
    if (!t || !t->active_and_enabled()) continue;
    const Camera* cam = t->viewing_camera(main_camera);
    const GameObject* hit = nullptr;
    if (cam && ray_cast_) {
      auto it = std::find_if(seen.begin(), seen.end(), [cam](const auto& e) { return e.first == cam; });
      if (it != seen.end()) {
        // A miss is remembered as a null hit as well, so three triggers on one camera cost one ray
        // whether or not it met anything.
        hit = it->second;
      } else {
        const Transform& ct = cam->transform();
        const Ray ray{ct.position(), ct.forward()};
        hit = ray_cast_(ray, cam->far_clip);
        ++rays_last_frame_;
        seen.emplace_back(cam, hit);
      }
    }
    // Also reached with a null hit when there is no camera or no ray cast, so that an earlier hit
    // does not stand.
    t->apply_hit(hit);
  }
}

}  // namespace plat
