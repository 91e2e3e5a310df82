/*
 * Tints the shop's paint from three sliders while the picker is open and stores the colour when it
 * closes. The material itself holds the current colour between the two, so closing saves whatever
 * it shows. Other screens are hidden at start and brought back on disable.
 */
#include "store_core/upgrades/ColorPicker.h"

#include "platform/render/Material.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/Slider.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/save/SaveKeys.h"

namespace game {

PLAT_REFLECT(ColorPicker) {
  t.field("redSlider", &ColorPicker::redSlider)
      .field("greenSlider", &ColorPicker::greenSlider)
      .field("blueSlider", &ColorPicker::blueSlider)
      .field("playerMaterial", &ColorPicker::playerMaterial);
  t.method("UpdateColor", &ColorPicker::UpdateColor);
}

namespace {
void show_roots(bool on) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub) return;
  for (plat::GameObject* root : {hub->OnscreenPad.get(), hub->HUD.get(), hub->ComputerUI.get()})
    if (root) root->set_active(on);
}
// A missing slider counts as 0, which removes that channel from the colour.
float channel(const plat::Ref<plat::Slider>& s) { return s ? s->value() : 0.0f; }
}  // namespace

void ColorPicker::on_start() { show_roots(false); }

// All three sliders are read on each change: 1, 0.5 and 0 give the colour (1, 0.5, 0, 1).
void ColorPicker::UpdateColor() {
  UpdateMaterialColor(plat::Color{channel(redSlider), channel(greenSlider), channel(blueSlider), 1.0f});
}

void ColorPicker::UpdateMaterialColor(plat::Color newColor) {
  if (plat::Material* m = playerMaterial.get()) m->color = newColor;
}

void ColorPicker::on_disable() {
  if (object().is_destroying()) return;  // the scene goes; nothing was closed
  show_roots(true);
  if (const plat::Material* m = playerMaterial.get())
    plat::SaveStore::current().save(SaveKeys::kShopColor, m->color);
}

}  // namespace game
