/*
 * Builds the ray from the stored screen point, leaving the tap's own ray unchanged.
 */
#include "platform/input/FingerTap.h"

#include "platform/render/Camera.h"

namespace plat {

Ray FingerTap::ray_from(const Camera& camera) const { return camera.screen_ray(screen_point); }

}  // namespace plat
