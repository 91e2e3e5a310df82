/*
 * Maps between screen pixels and world space using the object's pose and the vertical fov, and
 * supplies the matrices for drawing. screen_ray and world_to_screen undo each other, so their
 * aspect and half-angle sums must stay alike. Enabled cameras are listed in the render registry,
 * and main chooses from that list.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Screen.h"

namespace plat {

PLAT_REFLECT(Camera) {
  t.field("fov", &Camera::fov).field("nearClip", &Camera::near_clip).field("farClip", &Camera::far_clip);
}

Camera* Camera::main() {
  if (!Engine::has_current()) return nullptr;
  const World& world = Engine::current().world();
  Camera* first = nullptr;
  for (const RenderRegistry::Entry& e : RenderRegistry::list(RenderRegistry::Kind::Camera)) {
    auto* c = static_cast<Camera*>(e.component.get());
    // The list is not split by world, so cameras of other worlds are passed over here.
    if (!c || &c->object().world() != &world || !c->active_and_enabled()) continue;
    if (c->object().tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::on_enable() { RenderRegistry::add(RenderRegistry::Kind::Camera, *this); }
void Camera::on_disable() { RenderRegistry::remove(RenderRegistry::Kind::Camera, *this); }

Ray Camera::screen_ray(Vec2 point) const {
  const Vec2 size = Screen::size();
  const float aspect = size.y > 0 ? size.x / size.y : 1.0f;
  const float half = std::tan(glm::radians(fov) * 0.5f);
  // Normalised device coordinates, y up.
  const float nx = size.x > 0 ? (point.x / size.x) * 2.0f - 1.0f : 0.0f;
  // Pixels run down and device coordinates up: on a screen 600 high, y = 0 gives 1, 300 gives 0
  // and 600 gives -1.
  const float ny = size.y > 0 ? 1.0f - (point.y / size.y) * 2.0f : 0.0f;
  // A point on the plane one unit ahead of the eye. At fov 60, half is about 0.577, so the right
  // edge of an 800 by 600 screen has x of about 0.77.
  const Vec3 local(nx * half * aspect, ny * half, 1.0f);
  const Transform& t = transform();
  Ray r;
  r.origin = t.position();
  r.direction = glm::normalize(t.rotation() * local);
  return r;
}

std::optional<Vec2> Camera::world_to_screen(const Vec3& world_point) const {
  const Transform& t = transform();
  const Vec3 local = glm::inverse(t.rotation()) * (world_point - t.position());
  // Keeps the divisions below away from zero and from points behind the eye; written as a negation
  // so that NaN is refused too.
  if (!(local.z > 1e-6f)) return std::nullopt;
  const Vec2 size = Screen::size();
  const float aspect = size.y > 0 ? size.x / size.y : 1.0f;
  const float half = std::tan(glm::radians(fov) * 0.5f);
  const float nx = local.x / (local.z * half * aspect);
  const float ny = local.y / (local.z * half);
  // Nothing is clamped, so a point ahead but out of view gives pixels beyond the screen's edges.
  return Vec2((nx + 1.0f) * 0.5f * size.x, (1.0f - ny) * 0.5f * size.y);
}

glm::mat4 Camera::view_matrix() const {
  const Transform& t = transform();
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::projection_matrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fov), aspect > 0 ? aspect : 1.0f, near_clip, far_clip);
}

}  // namespace plat
