#pragma once
// A perspective camera. Screen points are in pixels with (0, 0) at the top left.
#include <optional>

#include <glm/mat4x4.hpp>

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

  // The enabled camera on an active object tagged "MainCamera", else the first enabled one (the
  // earliest made of them in both cases).
  static Camera* main();

  // The ray from the eye through a screen point (pixels, y down), in world space.
  Ray screen_ray(Vec2 point) const;
  // The screen point (pixels, y down) of a world point, or nothing when it is not in front of the eye.
  std::optional<Vec2> world_to_screen(const Vec3& world_point) const;

  // For drawing: world to eye space (the object's position and rotation; its scale is ignored), with
  // +Z forward as everywhere in the game, and the projection of eye space to clip space for the
  // given width / height.
  glm::mat4 view_matrix() const;
  glm::mat4 projection_matrix(float aspect) const;

  // Listed in the render registry while shown.
  void on_enable() override;
  void on_disable() override;
};

}  // namespace plat
