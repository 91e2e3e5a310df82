#pragma once
// One finger tap on the world, as the global tap event hands it to every subscriber.
#include "platform/core/Math.h"

namespace plat {

class Camera;

struct FingerTap {
  int finger = 0;
  Vec2 screen_point{0, 0};  // pixels, (0, 0) top left; meaningless for a tap given as a ray
  // The ray through the tap point from the default camera at the moment of the tap.
  Ray ray;
  bool has_ray = false;  // false when no camera was active (and the point could not be turned into a ray)

  // The ray through the tap point from another camera.
  Ray ray_from(const Camera& camera) const;
};

}  // namespace plat
