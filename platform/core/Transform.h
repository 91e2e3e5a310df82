#pragma once
// Position, rotation and scale of a scene object, local to its parent, with the world pose cached.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"
#include "platform/core/PoseWatcher.h"

namespace plat {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& object() const { return *owner_; }

  const Vec3& local_position() const { return local_pos_; }
  const Quat& local_rotation() const { return local_rot_; }
  const Vec3& local_scale() const { return local_scale_; }
  Vec3 local_euler() const { return to_euler(local_rot_); }
  void set_local_position(const Vec3& p);
  void set_local_rotation(const Quat& q);
  void set_local_euler(const Vec3& degrees) { set_local_rotation(euler(degrees)); }
  void set_local_scale(const Vec3& s);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 euler_angles() const { return to_euler(rotation()); }
  Vec3 lossy_scale() const;
  void set_position(const Vec3& p);
  void set_rotation(const Quat& q);
  void set_euler_angles(const Vec3& degrees) { set_rotation(euler(degrees)); }
  void set_position_and_rotation(const Vec3& p, const Quat& q);

  Vec3 forward() const { return transform_direction(Vec3(0, 0, 1)); }
  Vec3 right() const { return transform_direction(Vec3(1, 0, 0)); }
  Vec3 up() const { return transform_direction(Vec3(0, 1, 0)); }
  // Local axes to world axes (rotation only) and points (full pose).
  Vec3 transform_direction(const Vec3& d) const { return rotation() * d; }
  Vec3 transform_point(const Vec3& p) const;
  Vec3 inverse_transform_point(const Vec3& p) const;
  Vec3 inverse_transform_direction(const Vec3& d) const { return glm::inverse(rotation()) * d; }
  void look_at(const Vec3& target, const Vec3& up = Vec3(0, 1, 0));
  void translate(const Vec3& world_delta) { set_position(position() + world_delta); }

  const glm::mat4& local_to_world() const;
  glm::mat4 world_to_local() const { return glm::inverse(local_to_world()); }

  // Bumped whenever this object's world pose may have changed (for physics and drawing).
  std::uint64_t pose_stamp() const { return stamp_; }
  // Watchers are told each time the stamp changes (see PoseWatcher). They are not copied with the
  // object; remove one before it goes away.
  void add_watcher(PoseWatcher& w);
  void remove_watcher(PoseWatcher& w);

 private:
  friend class GameObject;
  friend class World;
  void mark_dirty();
  void refresh() const;

  GameObject* owner_;
  Vec3 local_pos_{0, 0, 0};
  Quat local_rot_{1, 0, 0, 0};
  Vec3 local_scale_{1, 1, 1};
  mutable bool dirty_ = true;
  mutable glm::mat4 world_{1.0f};
  mutable Quat world_rot_{1, 0, 0, 0};
  mutable Vec3 world_scale_{1, 1, 1};
  std::uint64_t stamp_ = 1;
  // Usually empty: only objects that carry a collider or a rigid body have watchers.
  struct Watchers {
    std::vector<PoseWatcher*> list;
    Watchers() = default;
    Watchers(const Watchers&) {}
    Watchers& operator=(const Watchers&) { return *this; }
  };
  Watchers watchers_;
};

}  // namespace plat
