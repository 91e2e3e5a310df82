#pragma once
// A perspective camera. Screen points are in pixels with (0, 0) at the top left.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class Camera : public Component {
 public:
  PLAT_COMPONENT(Camera)

  float fov = 60.0f;  // vertical, degrees
  float near_clip = 0.1f;
  float far_clip = 1000.0f;

  // The enabled camera on an active object tagged "MainCamera", else the first enabled one.
  static Camera* main();

  // The ray from the eye through a screen point (pixels, y down), in world space.
  Ray screen_ray(Vec2 point) const;
};

}  // namespace plat
