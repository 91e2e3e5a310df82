#pragma once
// Base of every collider component. An enabled collider on an active object is part of the physics
// world from that moment: ray casts see it at once, and trigger events about it come from the next
// physics step. Switching it off, hiding its object or destroying it takes it out at once.
//
// A collider follows its object's Transform (position, rotation and scale); a collider attached to a
// dynamic RigidBody (on its own object or an ancestor) moves with that body instead.
// With the trigger flag set it is a volume that reports overlaps and never blocks anything or meets
// rays.
//
// Shapes are changed through the setters, so that the physics world knows which colliders to look at
// again; a ray cast right after a change sees it.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/ColliderShape.h"

namespace plat {

class RigidBody;
struct ColliderRecord;

class Collider : public Component {
 public:
  bool is_trigger() const { return is_trigger_; }
  void set_trigger(bool on);

  // The local shape (see ColliderShape); each kind of collider fills in its own.
  virtual ColliderShape shape() const = 0;
  // The enabled rigid body this collider moves with, if any.
  RigidBody* attached_rigidbody() const;
  // World-space axis-aligned bounds as the physics world holds them (empty box when not in it).
  void world_bounds(Vec3& min, Vec3& max) const;
  bool in_physics_world() const { return slot_.record != nullptr; }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  ~Collider() override;

 protected:
  // The character capsule never becomes part of a rigid body.
  virtual bool joins_rigidbody() const { return true; }
  // Every setter of a field that shape() reads calls this: the next sync looks at the collider again.
  void shape_changed();

  bool is_trigger_ = false;

 private:
  friend class PhysicsWorld;
  friend class CharacterController;
  // Engine state that a template copy never takes over.
  struct Slot {
    ColliderRecord* record = nullptr;
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) { return *this; }
  };
  Slot slot_;
};

}  // namespace plat
