/*
 * Keeps a body's settings and passes everything about its motion to the physics world through the
 * record in slot_. While that record and a current Physics exist, velocities are read from and
 * written to the world; otherwise they go through pending_velocity_ and pending_angular_. A
 * changed setting is stored here and its record queued, so the world takes it up later, not inside
 * the setter. Enabling adds the body to the world, and disabling removes it.
 */
#include "platform/physics/RigidBody.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace plat {
namespace {
PhysicsWorld* world_of(const BodyRecord* r) {
  Physics* p = Physics::current();
  return r && p ? &p->world() : nullptr;
}

// The setters return at once on false, so a rejected vector leaves the earlier velocity in place.
bool finite(const Vec3& v, const RigidBody& rb, const char* what) {
  if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
  Log::error(std::string("ignored a non-finite ") + what + " for the rigid body on '" + rb.object().path() +
             "'");
  return false;
}
}  // namespace

PLAT_REFLECT(RigidBody) {
  t.field("mass", &RigidBody::mass_)
      .field("isKinematic", &RigidBody::kinematic_)
      .field("useGravity", &RigidBody::use_gravity_)
      .field("drag", &RigidBody::drag_)
      .field("angularDrag", &RigidBody::angular_drag_);
}

void RigidBody::on_enable() {
  if (Physics* p = Physics::current()) p->world().add_body(*this);
}

void RigidBody::on_disable() {
  if (Physics* p = Physics::current()) p->world().remove_body(*this);
}

RigidBody::~RigidBody() {
  // Covers a body destroyed while it still has a record.
  if (slot_.record)
    if (Physics* p = Physics::current()) p->world().remove_body(*this);
}

void RigidBody::settings_changed() {
  // Without a record there is nothing to queue; the new value simply stays in its member.
  if (BodyRecord* r = slot_.record) r->world->queue(*r);
}

void RigidBody::set_mass(float kg) {
  // NaN fails the first comparison and infinity the second, so both end up at 1e-4, as do 0 and
  // -5. The stored mass is therefore always positive and finite.
  mass_ = kg > 0.0f && std::isfinite(kg) ? kg : 1e-4f;
  settings_changed();
}

void RigidBody::set_kinematic(bool on) {
  // Setting the same value again must not reach the stop below, or it would halt a moving body.
  if (kinematic_ == on) return;
  kinematic_ = on;
  settings_changed();
  // Either way the body stops: a kinematic body does not move by itself, and one that becomes
  // dynamic starts from rest (kinematic, move, dynamic again is a clean teleport).
  if (PhysicsWorld* w = world_of(slot_.record)) w->stop_body(*slot_.record);
  pending_velocity_ = Vec3(0);
  pending_angular_ = Vec3(0);
}

void RigidBody::set_use_gravity(bool on) {
  use_gravity_ = on;
  settings_changed();
}

void RigidBody::set_drag(float d) {
  drag_ = d > 0.0f && std::isfinite(d) ? d : 0.0f;
  settings_changed();
}

void RigidBody::set_angular_drag(float d) {
  angular_drag_ = d > 0.0f && std::isfinite(d) ? d : 0.0f;
  settings_changed();
}

Vec3 RigidBody::velocity() const {
  // Tested before the world, so neither a simulated nor a pending velocity shows through while the
  // body is kinematic.
  if (kinematic_) return Vec3(0);
  if (PhysicsWorld* w = world_of(slot_.record)) return w->linear_velocity(*slot_.record);
  return pending_velocity_;
}

void RigidBody::set_velocity(const Vec3& v) {
  if (!finite(v, *this, "velocity")) return;
  if (PhysicsWorld* w = world_of(slot_.record))
    w->set_velocities(*slot_.record, &v, nullptr);
  else
    pending_velocity_ = v;
}

Vec3 RigidBody::angular_velocity() const {
  if (kinematic_) return Vec3(0);
  if (PhysicsWorld* w = world_of(slot_.record)) return w->angular_velocity(*slot_.record);
  return pending_angular_;
}

void RigidBody::set_angular_velocity(const Vec3& v) {
  if (!finite(v, *this, "angular velocity")) return;
  if (PhysicsWorld* w = world_of(slot_.record))
    w->set_velocities(*slot_.record, nullptr, &v);
  else
    pending_angular_ = v;
}

bool RigidBody::is_sleeping() const {
  PhysicsWorld* w = world_of(slot_.record);
  return w && !kinematic_ && w->sleeping(*slot_.record);
}

void RigidBody::wake_up() {
  if (PhysicsWorld* w = world_of(slot_.record)) w->wake(*slot_.record);
}

}  // namespace plat
