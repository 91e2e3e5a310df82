/*
 * Decides whether the object a ray met counts as this one and tells the object's Outline. Enabling
 * registers with the RenderService, and disabling clears the hovered state and unregisters.
 */
#include "platform/render/HoverTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/render/Outline.h"
#include "platform/render/RenderService.h"

namespace plat {

PLAT_REFLECT(HoverTrigger) {
  t.field("camera", &HoverTrigger::camera).field("includeChildren", &HoverTrigger::include_children);
}

Camera* HoverTrigger::viewing_camera(Camera* main_camera) const {
  // A camera that was set but is now gone gives null here and does not fall back to the main one.
  Camera* cam = camera.was_set() ? camera.get() : main_camera;
  return cam && cam->active_and_enabled() ? cam : nullptr;
}

void HoverTrigger::apply_hit(const GameObject* hit) {
  bool seen = false;
  // Climbs from the hit towards the root, so descendants at any depth count; without
  // include_children it stops after the hit itself.
  for (const GameObject* o = hit; o && !seen; o = include_children ? o->parent() : nullptr)
    seen = o == &object();
  live_.hovered = seen;
  if (Outline* outline = object().get<Outline>()) outline->set_hover(true, seen);
}

void HoverTrigger::on_enable() {
  // The outline waits for the first ray from now on.
  if (Outline* outline = object().get<Outline>()) outline->set_hover(true, false);
  if (RenderService* s = RenderService::find()) s->add(*this);
}

void HoverTrigger::on_disable() {
  live_.hovered = false;
  if (Outline* outline = object().get<Outline>()) outline->set_hover(false, false);
  if (RenderService* s = RenderService::find()) s->remove(*this);
}

}  // namespace plat
