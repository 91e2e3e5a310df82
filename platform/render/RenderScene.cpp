/*
 * Builds the frame's snapshot in two passes over the registry: the first asks whether any outline
 * of this world is lit, the second turns each shown component into a draw, particle or light item.
 * Items keep plain pointers to components and meshes, so a scene must not be used after those are
 * gone.
 */
#include "platform/render/RenderScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Particles.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SkinnedRenderer.h"

namespace plat {
namespace {

constexpr Color kNoMaterial{0.8f, 0.8f, 0.8f, 1.0f};

}  // namespace

RenderScene RenderScene::gather(const World& world) {
  RenderScene s;
  s.camera = Camera::main();
  // Outlines only matter while one is lit (the hovered box or unit); each item then finds its nearest.
  bool any_lit = false;
  for (const RenderRegistry::Entry& e : RenderRegistry::list(RenderRegistry::Kind::Outline)) {
    const auto* o = static_cast<const Outline*>(e.component.get());
    // The registry lists are shared by all worlds, so entries of other worlds are skipped here and
    // below.
    if (o && &o->object().world() == &world && o->lit()) {
      any_lit = true;
      break;
    }
  }
  const bool destroys = world.has_pending_destroys();
  for (const RenderRegistry::Entry& e : RenderRegistry::list(RenderRegistry::Kind::Drawn)) {
    const Component* c = e.component.get();
    if (!c) continue;
    const GameObject& o = c->object();
    if (&o.world() != &world || !c->active_and_enabled()) continue;
    if (destroys && o.is_destroying()) continue;  // destroyed this frame: gone from the picture at once
    // A SkinnedRenderer is a MeshRenderer, so this branch takes both and the flag below tells them
    // apart.
    if (const auto* r = dynamic_cast<const MeshRenderer*>(c)) {
      DrawItem d;
      d.renderer = r;
      d.world = o.transform().local_to_world();
      d.shape = r->shape;
      d.mesh = r->mesh.get();
      const Material* m = r->material.get();
      d.color = m ? m->color : kNoMaterial;
      if (m) d.texture = m->texture;
      d.skinned = dynamic_cast<const SkinnedRenderer*>(r) != nullptr;
      // The search through the parents is skipped when nothing is lit. Only the outline it returns
      // is asked: if that one is unlit, a lit one further up is not used.
      const Outline* outline = any_lit ? o.get_in_parent<Outline>() : nullptr;
      if (outline && outline->lit()) {
        d.outlined = true;
        d.outline_color = outline->color;
        d.outline_width = outline->width;
      }
      s.items.push_back(std::move(d));
    } else if (const auto* p = dynamic_cast<const Particles*>(c)) {
      // A one-shot effect that has run out stays in the registry while enabled, so it is left out
      // here.
      if (!p->is_playing()) continue;
      s.particles.push_back(
          ParticleItem{p, o.transform().position(), p->color, p->size, p->count, p->progress()});
    } else if (const auto* l = dynamic_cast<const Light*>(c)) {
      s.lights.push_back(LightItem{l->point, o.transform().position(), o.transform().forward(), l->color,
                                   l->intensity, l->range});
    }
  }
  return s;
}

// The pointers lead into `items`, so they hold only while that vector is unchanged and the scene
// exists.
std::vector<const DrawItem*> RenderScene::items_of(const GameObject& object) const {
  std::vector<const DrawItem*> out;
  for (const DrawItem& d : items)
    if (d.renderer && &d.renderer->object() == &object) out.push_back(&d);
  return out;
}

}  // namespace plat
