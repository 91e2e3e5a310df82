#pragma once
// A light for the window's shading: directional (shining along its object's forward axis) or a
// point light with a range. Headless it is data only.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class Light : public Component {
 public:
  PLAT_COMPONENT(Light)

  bool point = false;  // false: directional
  Color color{1, 1, 1, 1};
  float intensity = 1.0f;
  float range = 10.0f;  // point lights only

  // Listed in the render registry while shown.
  void on_enable() override;
  void on_disable() override;
};

}  // namespace plat
