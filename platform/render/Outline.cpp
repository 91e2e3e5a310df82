/*
 * Copies a look from a profile, and combines the component's own switch with the hover state to
 * decide whether the outline shows.
 */
#include "platform/render/Outline.h"

#include "platform/render/RenderRegistry.h"

namespace plat {

PLAT_REFLECT(Outline) { t.field("color", &Outline::color).field("width", &Outline::width); }

void Outline::load_profile(const OutlineProfile* profile) {
  if (!profile) return;
  color = profile->color;
  width = profile->width;
}

bool Outline::lit() const { return active_and_enabled() && (!live_.controlled || live_.hovered); }

void Outline::set_hover(bool controlled, bool hovered) {
  live_.controlled = controlled;
  // Hover is stored as false without control, so lit() then depends on the component's switch
  // alone.
  live_.hovered = controlled && hovered;
}

void Outline::on_enable() { RenderRegistry::add(RenderRegistry::Kind::Outline, *this); }
void Outline::on_disable() { RenderRegistry::remove(RenderRegistry::Kind::Outline, *this); }

}  // namespace plat
