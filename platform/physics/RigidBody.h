#pragma once
// A body that physics moves. Dynamic bodies fall and collide and write their pose back to the
// Transform after each step (into parent space when the object has a parent). Kinematic bodies follow
// their Transform and push dynamic ones. The body's shape is made of the non-trigger colliders on its
// object and on descendants without a body of their own.
//
// A body at rest goes to sleep after a short time and then reports a velocity of exactly zero.
// Switching to kinematic stops the body at once; switching back starts it from rest.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace plat {

struct BodyRecord;

class RigidBody final : public Component {
 public:
  PLAT_COMPONENT(RigidBody)

  float mass() const { return mass_; }
  void set_mass(float kg);
  bool is_kinematic() const { return kinematic_; }
  void set_kinematic(bool on);
  bool use_gravity() const { return use_gravity_; }
  void set_use_gravity(bool on);
  float drag() const { return drag_; }
  void set_drag(float d);
  float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float d);

  // World-space velocities; both exactly zero for a sleeping or kinematic body.
  Vec3 velocity() const;
  void set_velocity(const Vec3& v);
  Vec3 angular_velocity() const;  // radians per second
  void set_angular_velocity(const Vec3& w);
  bool is_sleeping() const;
  void wake_up();

  void on_enable() override;
  void on_disable() override;
  ~RigidBody() override;

 private:
  friend class PhysicsWorld;
  // Every setter calls this: the next sync looks at the body again.
  void settings_changed();
  struct Slot {
    BodyRecord* record = nullptr;
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) { return *this; }
  };
  Slot slot_;
  float mass_ = 1.0f;
  bool kinematic_ = false;
  bool use_gravity_ = true;
  float drag_ = 0.0f;
  float angular_drag_ = 0.05f;
  // Velocities set before the body joins the physics world.
  Vec3 pending_velocity_{0, 0, 0};
  Vec3 pending_angular_{0, 0, 0};
};

}  // namespace plat
