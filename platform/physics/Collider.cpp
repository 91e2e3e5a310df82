/*
 * Passes a collider's lifecycle and shape changes to the current physics world and reads results
 * back through the record in its slot. Without a current world, the lifecycle calls do nothing.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace plat {

void Collider::on_enable() {
  if (Physics* p = Physics::current()) p->world().add_collider(*this);
}

void Collider::on_disable() {
  if (Physics* p = Physics::current()) p->world().remove_collider(*this);
}

void Collider::on_destroy() {
  if (Physics* p = Physics::current()) p->world().collider_destroyed(*this);
}

Collider::~Collider() {
  // The record points back to this collider, so one still held here must be taken out.
  if (slot_.record)
    if (Physics* p = Physics::current()) p->world().remove_collider(*this);
}

void Collider::set_trigger(bool on) {
  is_trigger_ = on;
  shape_changed();
}

void Collider::shape_changed() {
  // Only queues the record; without one there is nothing to update.
  if (ColliderRecord* r = slot_.record) r->world->queue(*r);
}

RigidBody* Collider::attached_rigidbody() const {
  return slot_.record && slot_.record->body ? slot_.record->body->rb : nullptr;
}

void Collider::world_bounds(Vec3& min, Vec3& max) const {
  Physics* p = Physics::current();
  if (!p || !slot_.record) {
    min = max = Vec3(0);
    return;
  }
  // Applies queued changes first, so that the bounds reflect a setter called just before.
  p->sync();
  p->world().world_bounds(*slot_.record, min, max);
}

}  // namespace plat
