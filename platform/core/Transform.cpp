/*
 * Stores a pose relative to the parent and works out the world pose on demand. Setters write local
 * values, then mark this object and its whole subtree dirty with new stamps, telling watchers on
 * the way. World getters go through refresh, which pulls the parent's pose up to date first. World
 * setters convert into the parent's space, so the local values remain the only source.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"

namespace plat {
namespace {
// One counter serves all transforms, so each change gets its own stamp; the first handed out is 2,
// distinct from the initial 1.
std::uint64_t next_stamp() {
  static std::uint64_t s = 1;
  return ++s;
}
}  // namespace

void Transform::mark_dirty() {
  dirty_ = true;
  stamp_ = next_stamp();
  // The list is being walked, so pose_changed must not add or remove watchers of this transform.
  for (PoseWatcher* w : watchers_.list) w->pose_changed();
  for (GameObject* c : owner_->children()) c->transform().mark_dirty();
}

void Transform::add_watcher(PoseWatcher& w) {
  if (std::find(watchers_.list.begin(), watchers_.list.end(), &w) == watchers_.list.end())
    watchers_.list.push_back(&w);
}

void Transform::remove_watcher(PoseWatcher& w) {
  auto& l = watchers_.list;
  l.erase(std::remove(l.begin(), l.end(), &w), l.end());
}

void Transform::refresh() const {
  if (!dirty_) return;
  glm::mat4 local = glm::translate(glm::mat4(1.0f), local_pos_) * glm::mat4_cast(local_rot_) *
                    glm::scale(glm::mat4(1.0f), local_scale_);
  if (GameObject* p = owner_->parent()) {
    const Transform& pt = p->transform();
    // The parent's getters refresh it in turn, up to the root. Scale is multiplied axis by axis
    // without regard to rotation: a parent of (2, 1, 1) and a child of (1, 3, 1) give (2, 3, 1).
    world_ = pt.local_to_world() * local;
    world_rot_ = glm::normalize(pt.rotation() * local_rot_);
    world_scale_ = pt.lossy_scale() * local_scale_;
  } else {
    world_ = local;
    world_rot_ = glm::normalize(local_rot_);
    world_scale_ = local_scale_;
  }
  dirty_ = false;
}

void Transform::set_local_position(const Vec3& p) {
  local_pos_ = p;
  mark_dirty();
}
void Transform::set_local_rotation(const Quat& q) {
  local_rot_ = glm::normalize(q);
  mark_dirty();
}
void Transform::set_local_scale(const Vec3& s) {
  local_scale_ = s;
  mark_dirty();
}

const glm::mat4& Transform::local_to_world() const {
  refresh();
  return world_;
}
Vec3 Transform::position() const {
  refresh();
  return Vec3(world_[3]);
}
Quat Transform::rotation() const {
  refresh();
  return world_rot_;
}
Vec3 Transform::lossy_scale() const {
  refresh();
  return world_scale_;
}

void Transform::set_position(const Vec3& p) {
  if (GameObject* parent = owner_->parent()) {
    local_pos_ = parent->transform().inverse_transform_point(p);
  } else {
    local_pos_ = p;
  }
  mark_dirty();
}

void Transform::set_rotation(const Quat& q) {
  if (GameObject* parent = owner_->parent()) {
    // World rotation is parent times local, so the parent's inverse has to go on the left.
    local_rot_ = glm::normalize(glm::inverse(parent->transform().rotation()) * q);
  } else {
    local_rot_ = glm::normalize(q);
  }
  mark_dirty();
}

void Transform::set_position_and_rotation(const Vec3& p, const Quat& q) {
  set_position(p);
  set_rotation(q);
}

Vec3 Transform::transform_point(const Vec3& p) const { return Vec3(local_to_world() * glm::vec4(p, 1.0f)); }

Vec3 Transform::inverse_transform_point(const Vec3& p) const {
  const glm::mat4& m = local_to_world();
  // The determinant is the product of the scales, so a tiny uniform scale of 0.00001 gives about
  // 1e-15 and also takes the path below.
  if (std::fabs(glm::determinant(m)) > 1e-12f) return Vec3(glm::inverse(m) * glm::vec4(p, 1.0f));
  // A zero scale on some axis: undo translation and rotation, then divide where possible.
  const Vec3 local = glm::inverse(rotation()) * (p - position());
  const Vec3 s = lossy_scale();
  // A flattened axis yields 0 instead of a division by zero: an offset of (4, 5, 6) under scale
  // (2, 0, 3) becomes (2, 0, 2).
  auto safe = [](float v, float d) { return d != 0.0f ? v / d : 0.0f; };
  return Vec3(safe(local.x, s.x), safe(local.y, s.y), safe(local.z, s.z));
}

void Transform::look_at(const Vec3& target, const Vec3& up) {
  set_rotation(look_rotation(target - position(), up));
}

}  // namespace plat
