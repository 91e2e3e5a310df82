#include "platform/render/RenderScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Particles.h"
#include "platform/render/SkinnedRenderer.h"

namespace plat {
namespace {

constexpr Color kNoMaterial{0.8f, 0.8f, 0.8f, 1.0f};

void walk(const GameObject& o, const Outline* outline, RenderScene& out) {
  if (!o.active_self() || o.is_destroying()) return;
  if (const Outline* own = o.get<Outline>()) outline = own;
  const glm::mat4& world = o.transform().local_to_world();
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (const auto* r = dynamic_cast<const MeshRenderer*>(c.get())) {
      DrawItem d;
      d.renderer = r;
      d.world = world;
      d.shape = r->shape;
      d.mesh = r->mesh.get();
      const Material* m = r->material.get();
      d.color = m ? m->color : kNoMaterial;
      if (m) d.texture = m->texture;
      d.skinned = dynamic_cast<const SkinnedRenderer*>(r) != nullptr;
      if (outline && outline->lit()) {
        d.outlined = true;
        d.outline_color = outline->color;
        d.outline_width = outline->width;
      }
      out.items.push_back(std::move(d));
    } else if (const auto* p = dynamic_cast<const Particles*>(c.get())) {
      if (!p->is_playing()) continue;
      out.particles.push_back(
          ParticleItem{p, o.transform().position(), p->color, p->size, p->count, p->progress()});
    } else if (const auto* l = dynamic_cast<const Light*>(c.get())) {
      out.lights.push_back(LightItem{l->point, o.transform().position(), o.transform().forward(), l->color,
                                     l->intensity, l->range});
    }
  }
  for (const GameObject* k : o.children()) walk(*k, outline, out);
}

}  // namespace

RenderScene RenderScene::gather(const World& world) {
  RenderScene s;
  s.camera = Camera::main();
  for (const GameObject* r : world.roots()) walk(*r, nullptr, s);
  return s;
}

std::vector<const DrawItem*> RenderScene::items_of(const GameObject& object) const {
  std::vector<const DrawItem*> out;
  for (const DrawItem& d : items)
    if (d.renderer && &d.renderer->object() == &object) out.push_back(&d);
  return out;
}

}  // namespace plat
