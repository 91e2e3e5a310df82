#pragma once
// The shop colour picker. The first time it starts in a scene it hides the on-screen controls, the HUD
// and the computer screen; each slider change tints the shop material (red, green, blue, alpha 1); each
// time it is hidden it shows the three again and stores the material's colour under "ShopColor", also
// when no slider was moved. The sliders keep their last positions.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Material;
class Slider;
}  // namespace plat

namespace game {

class ColorPicker : public plat::Component {
  PLAT_COMPONENT(ColorPicker)

  plat::Ref<plat::Slider> redSlider;  // scene, each 0 to 1
  plat::Ref<plat::Slider> greenSlider;
  plat::Ref<plat::Slider> blueSlider;
  plat::Ref<plat::Material> playerMaterial;  // scene: the shop's paint

  void UpdateColor();
  void UpdateMaterialColor(plat::Color newColor);

  void on_start() override;
  void on_disable() override;
};

}  // namespace game
