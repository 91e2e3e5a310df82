/*
 * Reflects the light's settings and, while it is enabled, lists it in the render registry under
 * Drawn, not under a kind of its own.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderRegistry.h"

namespace plat {

PLAT_REFLECT(Light) {
  t.field("point", &Light::point)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range);
}

void Light::on_enable() { RenderRegistry::add(RenderRegistry::Kind::Drawn, *this); }
void Light::on_disable() { RenderRegistry::remove(RenderRegistry::Kind::Drawn, *this); }

}  // namespace plat
