/*
 * Mirrors colliders and rigid bodies into a Bullet world and answers steps, trigger overlaps, ray
 * casts and capsule moves from it. Each registered component has a record; pose changes only queue
 * it, and sync() later works the queues, colliders before bodies, because members are gathered
 * into their body's compound shape. simulate() syncs, steps Bullet, writes dynamic bodies back to
 * their Transforms and syncs again. Members and triggers sit in the world as query objects without
 * contacts, while solids and bodies collide. Ray and capsule answers are kept in memo_, so changed
 * collider bounds must be reported to it.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"

namespace plat {
namespace {
// Longer rays, infinite ones included, are cut to this length so that the end point given to
// Bullet stays finite.
constexpr float kFarRay = 1e6f;
// How close to a solid that moved, changed or left a body must be to be woken.
constexpr float kWakeReach = 0.05f;
constexpr int kColliderTag = 1;  // btCollisionObject user index 2: what the user pointer is
constexpr int kBodyTag = 2;
constexpr btScalar kPenetrationSlop = 1e-4f;
constexpr btScalar kTouchSlop = 1e-4f;  // faces this close count as touching, not overlapping

// Collider objects and body objects both use the user pointer, for different record types, so the
// tag must be checked before the cast. Anything else, such as the temporary probe in
// depenetrate(), gives nullptr.
ColliderRecord* record_of(const btCollisionObject* o) {
  if (!o || o->getUserIndex2() != kColliderTag) return nullptr;
  return static_cast<ColliderRecord*>(o->getUserPointer());
}

// Tells a real change of a member's place from float noise. The origins may differ by 1e-4 units
// (1e-8 squared), and the dot product is taken without its sign because q and -q are the same
// rotation.
bool same_transform(const btTransform& a, const btTransform& b) {
  if ((a.getOrigin() - b.getOrigin()).length2() > btScalar(1e-8)) return false;
  return std::fabs(a.getRotation().dot(b.getRotation())) > btScalar(1.0 - 1e-7);
}

template <class R>
void drop(std::vector<R*>& list, R* r) {
  list.erase(std::remove(list.begin(), list.end(), r), list.end());
}

template <class R>
void by_order(std::vector<R*>& list) {
  std::sort(list.begin(), list.end(), [](const R* a, const R* b) { return a->order < b->order; });
}

}  // namespace

// Only queues. However often an object moves between two syncs, its record is worked once, and no
// Bullet state changes in the middle of a Transform write.
void ColliderRecord::pose_changed() { world->queue(*this); }
void BodyRecord::pose_changed() { world->queue(*this); }

// ---- construction ----------------------------------------------------------------------------------

bool PhysicsWorld::OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* p0,
                                                          btBroadphaseProxy* p1) const {
  // With a filter callback set, Bullet asks it instead of comparing groups and masks, so query
  // objects have to be turned away here. They are still found by ray casts, bounds tests and
  // contact tests.
  if ((p0->m_collisionFilterGroup | p1->m_collisionFilterGroup) & kQuery) return false;
  const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
  if (o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject()) return false;
  // User index 1 holds the layer. sync_collider() and apply_body_setup() write it before the
  // object enters the world, which is when pairs are made.
  return world->layers_collide(o0->getUserIndex(), o1->getUserIndex());
}

PhysicsWorld::PhysicsWorld(const Config& c) : config_(c) {
  collision_config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(collision_config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<RestingAwareWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                               collision_config_.get());
  world_->setGravity(to_bt(c.gravity));
  // Static objects only change when sync moves them, and it updates their bounds itself.
  world_->setForceUpdateAllAabbs(false);
  filter_.world = this;
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  matrix_.fill(0xFFFFFFFFu);
}

PhysicsWorld::~PhysicsWorld() { detach_all(); }

// Each object leaves the Bullet world before the record that owns it is freed, and each component
// loses its pointer to the record. No exits are delivered and nothing is woken. A second call, as
// when Physics detaches before this world is destroyed, finds empty lists and does nothing.
void PhysicsWorld::detach_all() {
  for (auto& r : colliders_) {
    if (r->in_world) world_->removeCollisionObject(r->object.get());
    r->in_world = false;
    if (r->collider) {
      r->collider->transform().remove_watcher(*r);
      r->collider->slot_.record = nullptr;
    }
  }
  for (auto& b : bodies_) {
    if (b->body->isInWorld()) world_->removeRigidBody(b->body.get());
    if (b->rb) {
      b->rb->transform().remove_watcher(*b);
      b->rb->slot_.record = nullptr;
    }
  }
  colliders_.clear();
  bodies_.clear();
  queued_colliders_.clear();
  syncing_colliders_.clear();
  queued_bodies_.clear();
  syncing_bodies_.clear();
  volumes_.clear();
  triggers_.clear();
}

// ---- the queue -------------------------------------------------------------------------------------

void PhysicsWorld::queue(ColliderRecord& r) {
  // The flag keeps a record in the queue at most once, which spares a search on every pose change.
  if (r.queued) return;
  r.queued = true;
  queued_colliders_.push_back(&r);
}

void PhysicsWorld::queue(BodyRecord& b) {
  if (b.queued) return;
  b.queued = true;
  queued_bodies_.push_back(&b);
}

// A record about to be freed must not stay in either list. In the list that sync() is walking by
// index its entry is set to null rather than erased, so the entries after it keep their places.
// Entries already worked have `queued` cleared and need no search unless they were queued again.
void PhysicsWorld::dequeue(ColliderRecord& r) {
  if (!r.queued) return;
  drop(queued_colliders_, &r);
  std::replace(syncing_colliders_.begin(), syncing_colliders_.end(), &r,
               static_cast<ColliderRecord*>(nullptr));
  r.queued = false;
}

void PhysicsWorld::dequeue(BodyRecord& b) {
  if (!b.queued) return;
  drop(queued_bodies_, &b);
  std::replace(syncing_bodies_.begin(), syncing_bodies_.end(), &b, static_cast<BodyRecord*>(nullptr));
  b.queued = false;
}

// ---- registration ----------------------------------------------------------------------------------

void PhysicsWorld::add_collider(Collider& c) {
  // A collider has at most one record, so adding it twice is harmless and keeps the first.
  if (c.slot_.record) return;
  auto rec = std::make_unique<ColliderRecord>();
  rec->world = this;
  rec->collider = &c;
  rec->serial = c.serial();
  rec->order = ++next_order_;
  rec->object = std::make_unique<btCollisionObject>();
  rec->object->setUserPointer(rec.get());
  rec->object->setUserIndex2(kColliderTag);
  c.slot_.record = rec.get();
  ColliderRecord& r = *rec;
  colliders_.push_back(std::move(rec));
  c.transform().add_watcher(r);
  sync_collider(r);  // ray casts see it at once
}

void PhysicsWorld::remove_collider(Collider& c) {
  ColliderRecord* r = c.slot_.record;
  if (!r) return;
  // The body is told first, while the record still knows it: its compound holds a shape for this
  // collider and has to be rebuilt without it.
  detach_member(*r);
  if (r->in_world) {
    if (r->role == ColliderRole::Solid) {
      // Waking needs the broadphase bounds, and the proxy that holds them goes away with the
      // object, so this comes before remove_object().
      const btBroadphaseProxy* p = r->object->getBroadphaseHandle();
      wake_in(p->m_aabbMin, p->m_aabbMax);
    }
    remove_object(*r);
  }
  // With in_world now false this takes a trigger out of volumes_, which would otherwise keep a
  // pointer to a freed record.
  list_volume(*r);
  dequeue(*r);
  c.transform().remove_watcher(*r);
  c.slot_.record = nullptr;
  // Its bounds were reported as it left the world; a kept capsule move may still be its own.
  memo_.forget_capsule_of(r);
  colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(), [r](auto& p) { return p.get() == r; }));
}

void PhysicsWorld::collider_destroyed(Collider& c) {
  // The tracker gives up every pair this collider was part of and returns the events that end
  // them.
  const std::vector<TriggerTracker::Event> events = triggers_.remove(c);
  if (events.empty()) return;
  // Delivered during the end-of-frame teardown: receivers that are going away too are skipped.
  for (const auto& e : events) {
    // Events are delivered one at a time so that this check is made anew for each: a hook run for
    // an earlier event may have started to destroy the next trigger's object.
    Collider* t = e.trigger.get();
    if (t && !t->object().is_destroying()) deliver({e});
  }
}

void PhysicsWorld::add_body(RigidBody& b) {
  if (b.slot_.record) return;
  auto rec = std::make_unique<BodyRecord>();
  rec->world = this;
  rec->rb = &b;
  rec->serial = b.serial();
  rec->order = ++next_order_;
  // The body starts with no mass and an empty shape; sync_body() gives it the real ones. There is
  // no motion state, so poses are copied by hand, in by sync_body() and out by write_back().
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &rec->empty);
  info.m_friction = 0.6f;
  info.m_restitution = 0.0f;
  rec->body = std::make_unique<btRigidBody>(info);
  rec->body->setUserPointer(rec.get());
  rec->body->setUserIndex2(kBodyTag);
  b.slot_.record = rec.get();
  BodyRecord& r = *rec;
  bodies_.push_back(std::move(rec));
  b.transform().add_watcher(r);
  queue(r);
  // Colliders on this object and below may now belong to this body instead of an ancestor's or
  // none. They find it through slot_.record, which is why that is set above.
  reattach_below(b.object());
}

void PhysicsWorld::remove_body(RigidBody& b) {
  BodyRecord* r = b.slot_.record;
  if (!r) return;
  // Its members look for another body (an ancestor's) or stand alone; no other collider's body changes.
  for (ColliderRecord* m : r->members) {
    // Done by hand because detach_member() would erase from the list this loop walks and would
    // queue the very body that is leaving.
    m->body = nullptr;
    m->attach_dirty = true;
    queue(*m);
  }
  r->members.clear();
  if (r->body->isInWorld()) {
    // The bounds are read before the removal and used after it, so that bodies resting on this one
    // wake and fall.
    btVector3 mn, mx;
    r->body->getAabb(mn, mx);
    world_->removeRigidBody(r->body.get());
    wake_in(mn, mx);
  }
  dequeue(*r);
  b.transform().remove_watcher(*r);
  b.slot_.record = nullptr;
  bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [r](auto& p) { return p.get() == r; }));
}

// Marks every live collider in the subtree to look up its body at the next sync. It does not stop
// at a child with a body of its own; colliders there find the same body again and nothing changes.
void PhysicsWorld::reattach_below(GameObject& o) {
  for (auto& comp : o.components())
    if (auto* c = dynamic_cast<Collider*>(comp.get()))
      if (ColliderRecord* r = c->slot_.record) {
        r->attach_dirty = true;
        queue(*r);
      }
  for (GameObject* k : o.children()) reattach_below(*k);
}

// Walks up from the collider's own object, so the nearest body wins: with bodies on both a cart
// and its wheel, a collider under the wheel joins the wheel. A RigidBody without a record is not
// live here and is passed over.
BodyRecord* PhysicsWorld::find_body(const Collider& c) const {
  for (const GameObject* o = &c.object(); o; o = o->parent())
    for (auto& comp : o->components())
      if (auto* rb = dynamic_cast<RigidBody*>(comp.get()))
        if (rb->slot_.record) return rb->slot_.record;
  return nullptr;
}

// Takes the collider out of its body's member list and has the compound rebuilt at the next sync.
// It does nothing for a collider that stands alone.
void PhysicsWorld::detach_member(ColliderRecord& r) {
  if (!r.body) return;
  auto& m = r.body->members;
  m.erase(std::remove(m.begin(), m.end(), &r), m.end());
  r.body->members_dirty = true;
  queue(*r.body);
  r.body = nullptr;
}

// ---- sync ------------------------------------------------------------------------------------------

void PhysicsWorld::sync() {
  // A call made while a sync is running returns at once, since the lists being walked cannot be
  // started over.
  if (syncing_) return;
  syncing_ = true;
  // Only queued records can differ from what Bullet holds. They are worked in registration order, as
  // a visit of every record would; a collider's sync may queue its body, which comes after.
  if (!queued_colliders_.empty()) {
    // After the swap the queue is empty, so colliders queued during the pass collect there for the
    // next sync. Bodies queued during it are still handled below, in this same call.
    syncing_colliders_.swap(queued_colliders_);
    by_order(syncing_colliders_);
    for (std::size_t i = 0; i < syncing_colliders_.size(); ++i) {
      ColliderRecord* r = syncing_colliders_[i];
      if (!r) continue;  // removed meanwhile
      // Cleared before the work, so that a change made during it can queue the record again.
      r->queued = false;
      sync_collider(*r);
    }
    syncing_colliders_.clear();
  }
  if (!queued_bodies_.empty()) {
    syncing_bodies_.swap(queued_bodies_);
    by_order(syncing_bodies_);
    for (std::size_t i = 0; i < syncing_bodies_.size(); ++i) {
      BodyRecord* b = syncing_bodies_[i];
      if (!b) continue;
      b->queued = false;
      sync_body(*b);
    }
    syncing_bodies_.clear();
  }
  syncing_ = false;
}

void PhysicsWorld::add_object(ColliderRecord& r) {
  // A member's contacts come from its body's compound, and a trigger has none, so both go in as
  // query objects that form no pairs. Only solids join the group that bodies collide with.
  const bool query = r.role != ColliderRole::Solid;
  r.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              (query ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  world_->addCollisionObject(r.object.get(), query ? kQuery : kSolid, query ? 0 : kBody);
  // Asleep for good: Bullet then neither recomputes its bounds each step (sync does it when the object
  // moves) nor tests it against bodies that are asleep too. Awake bodies still collide with it, and ray
  // casts, sweeps and trigger tests see it as before.
  r.object->forceActivationState(ISLAND_SLEEPING);
  r.in_world = true;
  const btBroadphaseProxy* p = r.object->getBroadphaseHandle();
  memo_.changed(p->m_aabbMin, p->m_aabbMax);
}

void PhysicsWorld::remove_object(ColliderRecord& r) {
  const btBroadphaseProxy* p = r.object->getBroadphaseHandle();
  // Reported before the removal, because the bounds belong to the proxy that the removal frees.
  memo_.changed(p->m_aabbMin, p->m_aabbMax);
  world_->removeCollisionObject(r.object.get());
  r.in_world = false;
}

// Brings one record up to date with its component in a fixed order: first the body it belongs to,
// then the role that follows from it, then geometry, then place, and last the waking of bodies
// nearby. When pose, shape, role and layer are all as recorded it returns early and leaves Bullet
// alone.
void PhysicsWorld::sync_collider(ColliderRecord& r) {
  Collider& c = *r.collider;
  const Transform& t = c.transform();
  const std::uint64_t stamp = t.pose_stamp();
  const ColliderShape local = c.shape();
  const bool trig = c.is_trigger_;
  const int layer = c.object().layer();
  const bool pose_changed = r.fresh || stamp != r.stamp;
  const bool shape_changed = r.fresh || !(local == r.local);

  // Reparenting shows up as a pose change; that is when the body a collider belongs to can change.
  if (pose_changed || trig != r.is_trigger) r.attach_dirty = true;
  if (r.attach_dirty) {
    r.attach_dirty = false;
    // Triggers never join a body, so they stay separate volumes even below one.
    BodyRecord* nb = (trig || !c.joins_rigidbody()) ? nullptr : find_body(c);
    if (nb != r.body) {
      detach_member(r);
      if (nb) {
        auto& m = nb->members;
        // Members are kept in serial order whatever order they attached in, so sync_body() can
        // compare them with the compound's children index by index.
        m.insert(std::upper_bound(
                     m.begin(), m.end(), &r,
                     [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; }),
                 &r);
        nb->members_dirty = true;
        queue(*nb);
        r.body = nb;
      }
    }
  }
  // A plain box under a live body is a Member; once that body is removed the same box becomes a
  // Solid, and with is_trigger_ set it is a Trigger in both cases.
  const ColliderRole role =
      trig ? ColliderRole::Trigger : (r.body ? ColliderRole::Member : ColliderRole::Solid);
  if (!pose_changed && !shape_changed && role == r.role && layer == r.layer) return;

  // The old bounds are saved now because the steps below overwrite or free them, and bodies that
  // rested there must be woken at the end.
  const bool was_solid = r.in_world && r.role == ColliderRole::Solid;
  btVector3 old_min(0, 0, 0), old_max(0, 0, 0);
  if (was_solid) {
    old_min = r.object->getBroadphaseHandle()->m_aabbMin;
    old_max = r.object->getBroadphaseHandle()->m_aabbMax;
  }
  // The role decides the group and flags, and the layer decides which pairs form. Both take effect
  // when an object is added, so a change of either needs a new entry.
  bool readd = r.fresh || role != r.role || layer != r.layer;
  const ResolvedShape res = ShapeFactory::resolve(local, t);
  // Set again where it already was (a Transform written with its own pose): kept answers still hold.
  const bool same_place = !r.fresh && res.origin == r.resolved.origin && res.rotation == r.resolved.rotation;
  // The new shape is built first, but the object leaves the world before r.built is replaced,
  // because that frees the shape Bullet was using. If nothing could be built the collider stays
  // out of the world. The error is not repeated at each sync: the resolved geometry is stored
  // below, and only different geometry comes here again.
  if (r.fresh || !res.same_geometry(r.resolved)) {
    std::unique_ptr<BuiltShape> nb = ShapeFactory::build(res);
    if (r.in_world) remove_object(r);
    if (!nb && res.valid)
      Log::error("the mesh collider on '" + c.object().path() + "' has no usable triangles");
    r.built = std::move(nb);
    r.object->setCollisionShape(r.built ? r.built->shape.get() : nullptr);
    // The serial stays the same when a collider's shape is rebuilt, so this count is how
    // sync_body() sees that its compound holds an outdated copy.
    ++r.geometry_version;
    readd = true;
  }
  r.resolved = res;
  r.local = local;
  r.stamp = stamp;
  r.is_trigger = trig;
  r.layer = layer;
  r.role = role;
  r.fresh = false;
  r.placed = ++placements_;  // one count for the world: a remade record never repeats an old value
  r.object->setUserIndex(layer);
  // A new entry or shape forces the compound to be rebuilt. A move only asks for a check, since a
  // member that moved along with its body still has the same place relative to it.
  if (r.body) {
    r.body->members_dirty |= readd;
    r.body->needs_check = true;
    queue(*r.body);
  }

  // A solid that only moved (the same shape, role and layer, in the world before and after) wakes the
  // bodies it touches where it was or where it is now; any other change wakes all within its bounds.
  const bool moved_only = was_solid && !readd && r.built && role == ColliderRole::Solid;
  // Taken before the new pose is set; wake_touching() also tests the place the solid left.
  const btTransform before = r.object->getWorldTransform();
  if (!r.built) {
    if (r.in_world) remove_object(r);
  } else {
    const btTransform tr(to_bt(res.rotation), to_bt(res.origin));
    r.object->setWorldTransform(tr);
    r.object->setInterpolationWorldTransform(tr);
    if (readd || !r.in_world) {
      // Still in the world here when only the role or layer changed; a new shape has already taken
      // it out.
      if (r.in_world) remove_object(r);
      add_object(r);
    } else if (same_place) {
      // Written again in the same place, so memo_ is not told and kept answers survive.
      world_->updateSingleAabb(r.object.get());
    } else {
      // The pointer is to the live proxy, whose bounds change in updateSingleAabb(), so they are
      // reported once on each side of that call.
      const btBroadphaseProxy* p = r.object->getBroadphaseHandle();
      memo_.changed(p->m_aabbMin, p->m_aabbMax);  // where it was
      world_->updateSingleAabb(r.object.get());
      memo_.changed(p->m_aabbMin, p->m_aabbMax);  // where it is
    }
  }
  // Needs the final role and in_world, so it follows every add and remove above.
  list_volume(r);
  // Bodies resting on or against a solid that moved, changed or left must notice.
  if (moved_only) {
    if (!same_place) wake_touching(r, before, old_min, old_max);  // set where it stood: nothing to wake
    return;
  }
  // Both places count. A solid that became a trigger wakes what rested on it through its old
  // bounds and skips the new ones; a solid that has just appeared does the reverse.
  if (was_solid) wake_in(old_min, old_max);
  if (r.in_world && r.role == ColliderRole::Solid)
    wake_in(r.object->getBroadphaseHandle()->m_aabbMin, r.object->getBroadphaseHandle()->m_aabbMax);
}

// Keeps volumes_ equal to the triggers that are in the world, in serial order, so that
// update_triggers() visits them in the same order whenever they were added.
void PhysicsWorld::list_volume(ColliderRecord& r) {
  const bool volume = r.in_world && r.role == ColliderRole::Trigger;
  if (volume == r.listed) return;
  r.listed = volume;
  const auto by_serial = [](const ColliderRecord* a, const ColliderRecord* b) {
    return a->serial < b->serial;
  };
  if (volume)
    volumes_.insert(std::upper_bound(volumes_.begin(), volumes_.end(), &r, by_serial), &r);
  else
    drop(volumes_, &r);
}

btTransform PhysicsWorld::body_pose(const BodyRecord& b) const {
  const Transform& t = b.rb->transform();
  return btTransform(to_bt(t.rotation()), to_bt(t.position()));
}

// Compares the record with the component and its members and changes only what differs. The order
// matters: the compound comes first because mass and inertia are worked out from it, then the
// setup that puts the body into the world, then the pose, and last the velocities of a new body.
void PhysicsWorld::sync_body(BodyRecord& b) {
  RigidBody& rb = *b.rb;
  const Transform& t = rb.transform();
  const std::uint64_t stamp = t.pose_stamp();
  const int layer = rb.object().layer();
  if (!b.fresh && !b.members_dirty && !b.needs_check && stamp == b.stamp && rb.kinematic_ == b.kinematic &&
      rb.use_gravity_ == b.gravity && rb.mass_ == b.mass && layer == b.layer && rb.drag_ == b.drag &&
      rb.angular_drag_ == b.angular_drag)
    return;  // nothing to do: the common case for every query in a frame
  b.needs_check = false;
  const btTransform pose = body_pose(b);
  const btTransform inv = pose.inverse();
  const Vec3 scale = t.lossy_scale();

  // Where each member's shape sits relative to the body.
  std::vector<BodyRecord::Child> want;
  // parts[i] is the collider behind want[i]; both skip members without a usable shape. For a
  // member on the body's own object the offset is scale times center, so a center of (0, 1, 0) at
  // scale 2 sits 2 units up.
  std::vector<ColliderRecord*> parts;
  for (ColliderRecord* m : b.members) {
    if (!m->in_world || !m->built) continue;
    BodyRecord::Child ch;
    ch.serial = m->serial;
    ch.geometry_version = m->geometry_version;
    if (&m->collider->object() == &rb.object()) {
      // On the body's own object: exact, so float noise never rebuilds a moving body.
      ch.local = btTransform(btQuaternion::getIdentity(), to_bt(scale * m->local.center));
    } else {
      // Measured from the two current poses. A child that moved together with the body comes out
      // the same within same_transform() and causes no rebuild; one that moved by itself does.
      ch.local = inv * m->object->getWorldTransform();
    }
    want.push_back(ch);
    parts.push_back(m);
  }
  bool rebuild = b.fresh || b.members_dirty || want.size() != b.children.size();
  for (std::size_t i = 0; !rebuild && i < want.size(); ++i) {
    const auto& a = want[i];
    const auto& o = b.children[i];
    rebuild =
        a.serial != o.serial || a.geometry_version != o.geometry_version || !same_transform(a.local, o.local);
  }
  b.members_dirty = false;
  if (rebuild) {
    // The body must be out of the world while its shape is freed and replaced; apply_body_setup()
    // puts it back.
    if (b.body->isInWorld()) world_->removeRigidBody(b.body.get());
    // The compound points at the child shapes without owning them, so it is dropped before them.
    b.compound.reset();
    b.child_shapes.clear();
    if (!want.empty()) {
      b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(want.size()));
      for (std::size_t i = 0; i < want.size(); ++i) {
        // The compound gets its own copy of each shape. The collider's query object keeps the
        // other, so either side can replace its shape without leaving the other with a freed
        // pointer.
        std::unique_ptr<BuiltShape> s = ShapeFactory::build(parts[i]->resolved);
        if (!s) continue;
        b.compound->addChildShape(want[i].local, s->shape.get());
        b.child_shapes.push_back(std::move(s));
      }
    }
    // A body without usable members falls back to the empty shape: it still moves but touches
    // nothing.
    b.body->setCollisionShape(b.compound ? static_cast<btCollisionShape*>(b.compound.get()) : &b.empty);
    b.children = std::move(want);
  }
  if (rebuild || b.fresh || rb.kinematic_ != b.kinematic || rb.use_gravity_ != b.gravity ||
      rb.mass_ != b.mass || layer != b.layer)
    apply_body_setup(b);
  if (rb.drag_ != b.drag || rb.angular_drag_ != b.angular_drag) {
    b.body->setDamping(std::clamp(rb.drag_, 0.0f, 1.0f), std::clamp(rb.angular_drag_, 0.0f, 1.0f));
    b.drag = rb.drag_;
    b.angular_drag = rb.angular_drag_;
  }

  // A NaN or infinite position is not passed to Bullet. The stamp is still recorded below, so the
  // error is logged once for each such write and not at every sync.
  const btVector3& at = pose.getOrigin();
  const bool finite_pose = std::isfinite(at.x()) && std::isfinite(at.y()) && std::isfinite(at.z());
  if (!finite_pose && stamp != b.stamp)
    Log::error("the rigid body on '" + rb.object().path() +
               "' was given a non-finite pose; it stays where it was");
  // write_back() records the stamp of the poses it writes, so a different stamp means the pose was
  // set elsewhere. A dynamic body keeps its velocity over the jump and is woken, while a kinematic
  // one is held at zero speed.
  if ((b.fresh || stamp != b.stamp) && finite_pose) {
    // Moved by the game (or new): the body jumps there.
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    if (b.kinematic) {
      b.body->setLinearVelocity(btVector3(0, 0, 0));
      b.body->setAngularVelocity(btVector3(0, 0, 0));
    } else {
      b.body->activate(true);
    }
    world_->updateSingleAabb(b.body.get());
  }
  b.stamp = stamp;
  // Velocities set before the body reached Bullet were stored as pending and take effect now,
  // once.
  if (b.fresh && !b.kinematic) {
    b.body->setLinearVelocity(to_bt(rb.pending_velocity_));
    b.body->setAngularVelocity(to_bt(rb.pending_angular_));
  }
  b.fresh = false;
}

// The body leaves the world and comes back because Bullet sorts bodies, pairs them and gives them
// gravity when they are added. Everything that depends on mass, flags or layer is therefore set in
// between.
void PhysicsWorld::apply_body_setup(BodyRecord& b) {
  RigidBody& rb = *b.rb;
  btRigidBody& body = *b.body;
  if (body.isInWorld()) world_->removeRigidBody(&body);
  const bool kin = rb.kinematic_;
  // Bullet takes a mass of 0 for a static object, so a dynamic body gets at least 1e-4. The record
  // keeps the mass as given, so that the comparison in sync_body() settles.
  const btScalar mass = std::max(rb.mass_, 1e-4f);
  btVector3 inertia(0, 0, 0);
  if (!kin && b.compound) b.compound->calculateLocalInertia(mass, inertia);
  body.setMassProps(kin ? 0.0f : mass, inertia);
  // Must follow setMassProps(), which marks a body of mass 0 as static; that mark is cleared here,
  // so a kinematic body carries the kinematic flag alone.
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kin) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  // Set before addRigidBody(), which otherwise gives the body the world's gravity.
  body.setFlags(rb.use_gravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
  body.setSleepingThresholds(config_.sleep_linear_speed, config_.sleep_angular_speed);
  if (kin) {
    // A kinematic body never falls asleep, so sleeping bodies in its way still meet it when it
    // moves.
    body.forceActivationState(DISABLE_DEACTIVATION);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  if (b.compound) {
    // Small, fast items must not tunnel through thin floors.
    btVector3 mn, mx;
    b.compound->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 ext = mx - mn;
    // Both values follow the thinnest side. For bounds of 0.2 by 0.1 by 0.4 that is 0.1: swept
    // tests begin once a step moves the body more than 0.05, with a sphere of radius 0.04 that
    // fits inside it. The floor of 1e-3 keeps a flat shape from giving a threshold of 0, which
    // would turn the test off.
    const btScalar smallest = std::max(btScalar(1e-3), std::min(ext.x(), std::min(ext.y(), ext.z())));
    body.setCcdMotionThreshold(smallest * 0.5f);
    body.setCcdSweptSphereRadius(smallest * 0.4f);
  }
  body.updateInertiaTensor();
  body.setUserIndex(rb.object().layer());
  world_->addRigidBody(&body, kBody, kBody | kSolid);
  // The flag only stops Bullet from assigning gravity on entry; a body that used gravity before
  // still holds the old value, so it is cleared by hand.
  if (!rb.use_gravity_) body.setGravity(btVector3(0, 0, 0));
  // Records what was applied, which is what sync_body() compares with next time.
  b.kinematic = kin;
  b.gravity = rb.use_gravity_;
  b.mass = rb.mass_;
  b.layer = rb.object().layer();
}

// Taking the body out drops its pairs, and putting it back has them filtered by the present layer
// matrix. Pose and velocity are untouched. A body not yet in the world is skipped, as its first
// sync adds it.
void PhysicsWorld::readd_body(BodyRecord& b) {
  if (!b.body->isInWorld()) return;
  world_->removeRigidBody(b.body.get());
  world_->addRigidBody(b.body.get(), kBody, kBody | kSolid);
  if (!b.gravity) b.body->setGravity(btVector3(0, 0, 0));
}

void PhysicsWorld::wake_touching(ColliderRecord& r, const btTransform& before, const btVector3& old_min,
                                 const btVector3& old_max) {
  struct Bodies : btBroadphaseAabbCallback {
    std::vector<btCollisionObject*> found;
    bool process(const btBroadphaseProxy* p) override {
      if (p->m_collisionFilterGroup & kBody) {
        auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
        if (!o->isStaticOrKinematicObject()) found.push_back(o);
      }
      return true;
    }
  } bodies;
  const btBroadphaseProxy* p = r.object->getBroadphaseHandle();
  // One box around the old and the new bounds gives the candidates. After a long move it also
  // takes in bodies that were never near the solid, which the exact test below sorts out.
  btVector3 mn = old_min, mx = old_max;
  mn.setMin(p->m_aabbMin);
  mx.setMax(p->m_aabbMax);
  const btVector3 pad(kWakeReach, kWakeReach, kWakeReach);
  broadphase_->aabbTest(mn - pad, mx + pad, bodies);
  if (bodies.found.empty()) return;

  struct Near : btCollisionWorld::ContactResultCallback {
    bool near = false;
    // Without a threshold the test would report only touching pairs; this also lets it report gaps
    // of up to kWakeReach.
    Near() { m_closestDistanceThreshold = kWakeReach; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      if (cp.getDistance() < kWakeReach) near = true;
      return 0;
    }
  };
  btCollisionObject* solid = r.object.get();
  const btTransform now = solid->getWorldTransform();
  for (btCollisionObject* o : bodies.found) {
    Near at_now;
    world_->contactPairTest(solid, o, at_now);
    bool near = at_now.near;
    if (!near) {
      // Where it was: the pair test reads the pose alone, not the broadphase bounds.
      solid->setWorldTransform(before);
      Near at_before;
      world_->contactPairTest(solid, o, at_before);
      // Put back at once: the next body is tested at the new place first, and the solid has to end
      // there.
      solid->setWorldTransform(now);
      near = at_before.near;
    }
    if (near) o->activate(true);
  }
}

// The coarse form of waking: every dynamic body whose bounds come within kWakeReach of the box
// wakes, with no shape test. Solids and kinematic bodies are skipped.
void PhysicsWorld::wake_in(const btVector3& mn, const btVector3& mx) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* p) override {
      if (p->m_collisionFilterGroup & kBody) {
        auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
        if (!o->isStaticOrKinematicObject()) o->activate(true);
      }
      return true;
    }
  } waker;
  const btVector3 pad(kWakeReach, kWakeReach, kWakeReach);
  broadphase_->aabbTest(mn - pad, mx + pad, waker);
}

// ---- stepping --------------------------------------------------------------------------------------

void PhysicsWorld::simulate(float dt) {
  sync();
  // With 0 substeps Bullet advances by exactly dt in one step and does no splitting of its own;
  // Physics::run() has already divided the frame.
  if (dt > 0.0f) world_->stepSimulation(dt, 0, dt);
  // Colliders on the moved bodies' objects and below follow (nothing else changed since the sync above).
  if (write_back()) sync();
}

bool PhysicsWorld::write_back() {
  bool moved = false;
  for (auto& b : bodies_) {
    btRigidBody& body = *b->body;
    if (b->kinematic || !body.isInWorld()) continue;
    // Also the step in which the body fell asleep, so that its last movement is kept.
    const bool active = body.isActive();
    // A body that was inactive at the last check too has not moved, so its Transform is not
    // written and its colliders are not queued.
    if (!active && !b->was_active) continue;
    b->was_active = active;
    const btTransform& tr = body.getWorldTransform();
    Transform& t = b->rb->transform();
    t.set_position(from_bt(tr.getOrigin()));
    t.set_rotation(from_bt(tr.getRotation()));
    // Writing the Transform changes its stamp and queues this body. Storing the new stamp keeps
    // the next sync from taking Bullet's own result for a jump made by the game and waking the
    // body each step.
    b->stamp = t.pose_stamp();
    moved = true;
  }
  return moved;
}

// For each volume this finds the colliders within its bounds, decides by an exact test or a kept
// answer which of them overlap, and passes the complete list of overlapping pairs to the tracker,
// which works out the events from it.
void PhysicsWorld::update_triggers() {
  // What a volume's bounds reach (the same candidates as a contact test of the volume).
  struct Reached : btBroadphaseAabbCallback {
    const btCollisionObject* self = nullptr;
    std::vector<ColliderRecord*> found;
    bool process(const btBroadphaseProxy* p) override {
      // A body's compound is skipped because its members are in the world as query objects, and
      // they are the colliders the hooks must name.
      if (!(p->m_collisionFilterGroup & (kSolid | kQuery))) return true;
      const auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
      if (o != self)
        if (ColliderRecord* r = record_of(o)) found.push_back(r);
      return true;
    }
  };
  // The exact test of one pair.
  struct Overlap : btCollisionWorld::ContactResultCallback {
    bool overlaps = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      if (cp.getDistance() <= -kTouchSlop) overlaps = true;  // touching is not overlapping
      return 0;
    }
  };

  std::vector<TriggerTracker::Overlap> now;
  std::vector<ColliderRecord::Seen> seen;
  // No game code runs in this loop (the hooks come after it), so `volumes_` stays as it is.
  for (ColliderRecord* v : volumes_) {
    Reached reached;
    reached.self = v->object.get();
    btVector3 mn, mx;
    v->object->getCollisionShape()->getAabb(v->object->getWorldTransform(), mn, mx);
    broadphase_->aabbTest(mn, mx, reached);
    auto& found = reached.found;
    // `found` and v->seen both ascend by serial, so one forward walk over the two matches each
    // collider with its answer from the last step.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // Neither side placed anew since the last step: the last answer holds.
    const bool volume_still = v->seen_placed == v->placed;
    auto old = v->seen.begin();
    seen.clear();
    for (ColliderRecord* o : found) {
      // Filters run in every step, before any kept answer is used, so a changed layer matrix or
      // hierarchy ends a pair in the next step even if nothing moved.
      if (o->role == ColliderRole::Trigger || !layers_collide(v->layer, o->layer)) continue;
      if (related(v->collider->object(), o->collider->object())) continue;
      while (old != v->seen.end() && old->serial < o->serial) ++old;
      bool overlaps;
      // For a crate at rest inside a still volume neither `placed` count has changed, so the old
      // answer is taken without a contact test. The pair still goes into `now`, which keeps it
      // from ending.
      if (volume_still && old != v->seen.end() && old->serial == o->serial && old->placed == o->placed) {
        overlaps = old->overlaps;
      } else {
        Overlap test;
        world_->contactPairTest(v->object.get(), o->object.get(), test);
        overlaps = test.overlaps;
      }
      // Misses are remembered as well as overlaps, so a collider resting just outside the volume
      // is not tested again either.
      seen.push_back({o->serial, o->placed, overlaps});
      if (overlaps) now.emplace_back(v->collider, o->collider);
    }
    v->seen.swap(seen);
    v->seen_placed = v->placed;
  }
  // Hooks may add, move or remove colliders, so they run only after the loop over volumes_ is
  // over.
  deliver(triggers_.update(now));
}

void PhysicsWorld::deliver(const std::vector<TriggerTracker::Event>& events) {
  std::vector<Ref<Component>> receivers;
  for (const auto& e : events) {
    Collider* t = e.trigger.get();
    Collider* o = e.other.get();
    // A hook of an earlier event may have destroyed either collider.
    if (!t || !o) continue;
    receivers.clear();
    // Works on a copy of weak references because a hook may add or remove components on this
    // object while the list is walked.
    for (auto& c : t->object().components()) receivers.emplace_back(c.get());
    for (const Ref<Component>& ref : receivers) {
      Component* c = ref.get();
      // Checked just before each call, since the hook of the component before it may have
      // destroyed or disabled this one. If the other collider is gone, the rest of the event is
      // dropped.
      if (!c || !c->active_and_enabled()) continue;
      if (!e.other) break;
      switch (e.kind) {
        case TriggerTracker::Kind::Enter:
          World::guarded(*c, "on_trigger_enter", [c, o] { c->on_trigger_enter(*o); });
          break;
        case TriggerTracker::Kind::Stay:
          World::guarded(*c, "on_trigger_stay", [c, o] { c->on_trigger_stay(*o); });
          break;
        case TriggerTracker::Kind::Exit:
          World::guarded(*c, "on_trigger_exit", [c, o] { c->on_trigger_exit(*o); });
          break;
      }
    }
  }
}

// ---- queries ---------------------------------------------------------------------------------------

namespace {
struct RayCollector : btCollisionWorld::RayResultCallback {
  std::uint32_t mask = 0;
  Vec3 origin{0, 0, 0};
  bool all = false;
  struct Hit {
    ColliderRecord* r;
    btScalar fraction;
    btVector3 normal;
  };
  std::vector<Hit> hits;

  bool needsCollision(btBroadphaseProxy* p) const override {
    // Bodies are passed over in favour of their members, so a hit names one collider and not a
    // whole compound.
    if (!(p->m_collisionFilterGroup & (PhysicsWorld::kSolid | PhysicsWorld::kQuery))) return false;
    const ColliderRecord* r = record_of(static_cast<const btCollisionObject*>(p->m_clientObject));
    return r && r->role != ColliderRole::Trigger && LayerMask::contains(mask, r->layer);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& rr, bool normal_in_world) override {
    ColliderRecord* r = record_of(rr.m_collisionObject);
    // Returning the fraction unchanged leaves the search as it was, so colliders behind the one
    // the ray starts in can still be hit.
    if (!r || ShapeFactory::contains(r->resolved, origin)) return m_closestHitFraction;
    btVector3 n = normal_in_world
                      ? rr.m_hitNormalLocal
                      : rr.m_collisionObject->getWorldTransform().getBasis() * rr.m_hitNormalLocal;
    if (n.length2() > 0) n.normalize();
    if (all) {
      // A mesh can report several triangles for one ray, and only the nearest is kept for each
      // collider. The closest fraction is never lowered in this mode, so Bullet goes on to the far
      // ones.
      for (Hit& h : hits)
        if (h.r == r) {
          if (rr.m_hitFraction < h.fraction) h = Hit{r, rr.m_hitFraction, n};
          return m_closestHitFraction;
        }
      hits.push_back(Hit{r, rr.m_hitFraction, n});
      return m_closestHitFraction;
    }
    // Lowering the fraction lets Bullet skip whatever lies farther than the best hit so far.
    if (hits.empty() || rr.m_hitFraction < hits[0].fraction) hits.assign(1, Hit{r, rr.m_hitFraction, n});
    m_closestHitFraction = hits[0].fraction;
    m_collisionObject = rr.m_collisionObject;
    return m_closestHitFraction;
  }
};

std::vector<RaycastHit> cast(btDiscreteDynamicsWorld& world, const Ray& ray, float max_distance,
                             std::uint32_t mask, bool all) {
  std::vector<RaycastHit> out;
  const float len2 = glm::dot(ray.direction, ray.direction);
  // The comparisons are written as negations so that NaN fails them too. A direction without
  // length, a distance of 0 or less, or a non-finite origin gives no hits.
  if (!(len2 > 1e-12f) || !(max_distance > 0.0f) || !std::isfinite(ray.origin.x) ||
      !std::isfinite(ray.origin.y) || !std::isfinite(ray.origin.z))
    return out;
  // The direction need not have unit length. With (0, 0, 2) and max_distance 10 the ray runs 10
  // units along z, and a fraction of 0.25 is a distance of 2.5.
  const Vec3 dir = ray.direction / std::sqrt(len2);
  const float len = std::min(max_distance, kFarRay);
  RayCollector cb;
  cb.mask = mask;
  cb.origin = ray.origin;
  cb.all = all;
  world.rayTest(to_bt(ray.origin), to_bt(ray.origin + dir * len), cb);
  for (const auto& h : cb.hits) {
    RaycastHit hit;
    hit.collider = Ref<Collider>(h.r->collider);
    hit.distance = static_cast<float>(h.fraction) * len;
    hit.point = ray.origin + dir * hit.distance;
    hit.normal = from_bt(h.normal);
    out.push_back(hit);
  }
  // Equal distances are ordered by serial, so the result does not depend on the order in which
  // Bullet reported the hits.
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider.get()->serial() < b.collider.get()->serial();
  });
  return out;
}
}  // namespace

const std::vector<RaycastHit>& PhysicsWorld::cast_kept(const Ray& ray, float max_distance, std::uint32_t mask,
                                                       bool all) {
  // Must come before the lookup, because syncing is what reports moved bounds to the memo. The
  // result refers to a list the memo holds, so callers copy from it before they ask again.
  sync();
  const QueryMemo::RayAsk ask{ray.origin, ray.direction, max_distance, mask, all};
  if (const std::vector<RaycastHit>* kept = memo_.ray(ask)) return *kept;
  return memo_.keep_ray(ask, cast(*world_, ray, max_distance, mask, all), std::min(max_distance, kFarRay));
}

bool PhysicsWorld::raycast(const Ray& ray, float max_distance, std::uint32_t mask, RaycastHit& hit) {
  const std::vector<RaycastHit>& hits = cast_kept(ray, max_distance, mask, false);
  hit = hits.empty() ? RaycastHit{} : hits.front();
  return !hits.empty();
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(const Ray& ray, float max_distance, std::uint32_t mask) {
  return cast_kept(ray, max_distance, mask, true);
}

// ---- the character capsule ------------------------------------------------------------------------

namespace {
// Which colliders the capsule runs into: solids and body members, not itself, not triggers, not its
// own hierarchy (a box carried by the player is part of the player), not layers kept apart.
bool blocks(const PhysicsWorld& w, const ColliderRecord& self, const btBroadphaseProxy* p) {
  if (!(p->m_collisionFilterGroup & (PhysicsWorld::kSolid | PhysicsWorld::kQuery))) return false;
  const ColliderRecord* r = record_of(static_cast<const btCollisionObject*>(p->m_clientObject));
  if (!r || r == &self || r->role == ColliderRole::Trigger) return false;
  if (!w.layers_collide(self.layer, r->layer)) return false;
  return !PhysicsWorld::related(self.collider->object(), r->collider->object());
}
}  // namespace

Vec3 PhysicsWorld::depenetrate(ColliderRecord& self, btConvexShape& shape, Vec3 center, float skin) {
  // Pushes the capsule out of its deepest overlap and tests again, since leaving one collider can
  // press it into another. It stops after four rounds or as soon as nothing overlaps by more than
  // the slop.
  for (int iter = 0; iter < 4; ++iter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
    struct Deepest : btCollisionWorld::ContactResultCallback {
      const PhysicsWorld* w = nullptr;
      const ColliderRecord* self = nullptr;
      const btCollisionObject* probe = nullptr;
      btScalar depth = 0;
      btVector3 push{0, 0, 0};
      bool needsCollision(btBroadphaseProxy* p) const override { return blocks(*w, *self, p); }
      btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                               const btCollisionObjectWrapper*, int, int) override {
        const btScalar d = cp.getDistance();
        if (d >= -kPenetrationSlop || -d <= depth) return 0;
        depth = -d;
        // Bullet's normal points from B towards A. That leads the probe out when the probe is A
        // and has to be reversed when it is B.
        push = w0->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        return 0;
      }
    } cb;
    cb.w = this;
    cb.self = &self;
    cb.probe = &probe;
    world_->contactTest(&probe, cb);
    if (cb.depth <= 0) break;
    // Half a skin is added so that the capsule ends clear of the surface: a depth of 0.03 with
    // skin 0.02 moves it 0.04 and leaves a gap of 0.01.
    center += from_bt(cb.push) * static_cast<float>(cb.depth + skin * 0.5f);
  }
  return center;
}

// Moves the capsule along delta in up to four sweeps. After each hit it stops a skin's width short
// and goes on with the part of the remaining move that runs along the surface. Each contact adds
// its side to `flags`, so the two calls made by move_capsule() add up.
Vec3 PhysicsWorld::slide(ColliderRecord& self, btConvexShape& shape, Vec3 c, const Vec3& delta, bool vertical,
                         float skin, float ground_cos, std::uint32_t& flags) {
  struct Closest : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld* w = nullptr;
    const ColliderRecord* self = nullptr;
    btVector3 normal{0, 1, 0};
    bool needsCollision(btBroadphaseProxy* p) const override { return blocks(*w, *self, p); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
      if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      normal = normal_in_world ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      return m_closestHitFraction;
    }
  };
  Vec3 remaining = delta;
  for (int iter = 0; iter < 4; ++iter) {
    const float len = glm::length(remaining);
    if (len < 1e-7f) break;
    const Vec3 dir = remaining / len;
    const float reach = len + skin;
    Closest cb;
    cb.w = this;
    cb.self = &self;
    const btTransform from(btQuaternion::getIdentity(), to_bt(c));
    const btTransform to(btQuaternion::getIdentity(), to_bt(c + dir * reach));
    world_->convexSweepTest(&shape, from, to, cb);
    if (!cb.hasHit()) {
      c += remaining;
      break;
    }
    // The sweep reaches a skin farther than the move, and that skin is taken off again. With len 1
    // and skin 0.1 a hit at fraction 0.5 is 0.55 away, so the capsule travels 0.45. A surface
    // nearer than the skin gives 0, never a step back.
    const float travel = std::clamp(static_cast<float>(cb.m_closestHitFraction) * reach - skin, 0.0f, len);
    c += dir * travel;
    Vec3 n = from_bt(cb.normal);
    const float nl = glm::length(n);
    // A hit without a usable normal counts as facing the motion, which stops the capsule. The flip
    // below makes every normal oppose the motion, as the ground test and the slide both expect.
    n = nl > 1e-6f ? n / nl : -dir;
    if (glm::dot(n, dir) > 0.0f) n = -n;
    // With ground_cos 0.7 a normal whose y is 0.8 is ground, one of 0.2 a side and one of -0.6 a
    // ceiling.
    const bool ground = n.y >= ground_cos;
    flags |= ground ? CharacterController::Below
                    : (n.y < -0.5f ? CharacterController::Above : CharacterController::Sides);
    if (vertical && ground) break;  // gravity never slides the capsule down walkable ground
    Vec3 pn = n;
    if (!vertical && !ground) {
      // Walls stop the part of the walk that goes into them and never lift the capsule.
      pn.y = 0.0f;
      const float pl = glm::length(pn);
      // The surface has no horizontal direction to slide along, so the walk ends here.
      if (pl < 1e-6f) break;
      pn /= pl;
    }
    Vec3 rest = dir * (len - travel);
    // Only the part going into the surface is removed. A walk of (1, 0, 0) into a walkable slope
    // with normal (-0.6, 0.8, 0) has into = -0.6 and becomes (0.64, 0.48, 0), which climbs the
    // slope.
    const float into = glm::dot(rest, pn);
    if (into < 0.0f) rest -= pn * into;
    remaining = rest;
  }
  return c;
}

PhysicsWorld::MoveResult PhysicsWorld::move_capsule(ColliderRecord& self, const Vec3& center,
                                                    const Vec3& delta, float radius, float half_height,
                                                    float skin, float ground_cos) {
  // Comes before the question is put together, since self.layer and the kept answers are only
  // current after a sync.
  sync();
  // What the capsule runs into depends on the hierarchy too (its own is passed through).
  const QueryMemo::CapsuleAsk ask{
      &self, self.layer, GameObject::reparent_count(), center, delta, radius, half_height, skin, ground_cos};
  if (const QueryMemo::CapsuleAnswer* kept = memo_.capsule(ask)) return MoveResult{kept->center, kept->flags};
  // Bullet's capsule height is the distance between the centers of the two end spheres. With
  // radius 0.5 and half_height 0.5 it is 1, and the capsule is 2 units tall.
  btCapsuleShape shape(radius, 2.0f * half_height);
  MoveResult res;
  Vec3 c = depenetrate(self, shape, center, skin);
  const Vec3 horizontal(delta.x, 0.0f, delta.z);
  const Vec3 up_down(0.0f, delta.y, 0.0f);
  // A rising capsule goes up first so that it can clear an edge before it walks over it. Otherwise
  // it walks first and then drops, so the ground contact is found at the place where it ends up.
  if (delta.y > 0.0f) {
    c = slide(self, shape, c, up_down, true, skin, ground_cos, res.flags);
    c = slide(self, shape, c, horizontal, false, skin, ground_cos, res.flags);
  } else {
    c = slide(self, shape, c, horizontal, false, skin, ground_cos, res.flags);
    c = slide(self, shape, c, up_down, true, skin, ground_cos, res.flags);
  }
  res.center = c;
  memo_.keep_capsule(ask, QueryMemo::CapsuleAnswer{res.center, res.flags});
  return res;
}

// ---- bodies ----------------------------------------------------------------------------------------

Vec3 PhysicsWorld::linear_velocity(const BodyRecord& b) const {
  // Until the first sync puts the body into the world, the velocity that was asked for is
  // reported, so a value just set reads back.
  if (!b.body->isInWorld()) return b.kinematic ? Vec3(0) : b.rb->pending_velocity_;
  if (b.kinematic || !b.body->isActive()) return Vec3(0, 0, 0);
  return from_bt(b.body->getLinearVelocity());
}

Vec3 PhysicsWorld::angular_velocity(const BodyRecord& b) const {
  if (!b.body->isInWorld()) return b.kinematic ? Vec3(0) : b.rb->pending_angular_;
  if (b.kinematic || !b.body->isActive()) return Vec3(0, 0, 0);
  return from_bt(b.body->getAngularVelocity());
}

// A null pointer leaves that velocity as it is. Values are also stored as pending, so a body that
// is not in the world yet gets them at its first sync. A kinematic body stores them but does not
// move by them.
void PhysicsWorld::set_velocities(BodyRecord& b, const Vec3* linear, const Vec3* angular) {
  if (linear) b.rb->pending_velocity_ = *linear;
  if (angular) b.rb->pending_angular_ = *angular;
  if (!b.body->isInWorld() || b.kinematic) return;
  if (linear) b.body->setLinearVelocity(to_bt(*linear));
  if (angular) b.body->setAngularVelocity(to_bt(*angular));
  b.body->activate(true);
}

// The pending values are cleared too, or a body not yet synced would start with the old speed.
// Unlike set_velocities() this does not wake the body.
void PhysicsWorld::stop_body(BodyRecord& b) {
  b.rb->pending_velocity_ = Vec3(0);
  b.rb->pending_angular_ = Vec3(0);
  b.body->setLinearVelocity(btVector3(0, 0, 0));
  b.body->setAngularVelocity(btVector3(0, 0, 0));
}

bool PhysicsWorld::sleeping(const BodyRecord& b) const {
  return b.body->isInWorld() && !b.kinematic && !b.body->isActive();
}

void PhysicsWorld::wake(BodyRecord& b) { b.body->activate(true); }

// ---- settings --------------------------------------------------------------------------------------

void PhysicsWorld::set_layer_collision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::error("layer collision " + std::to_string(a) + "/" + std::to_string(b) + " is out of range 0..31");
    return;
  }
  // Each row is a bit mask of the layers that its layer collides with, and both rows are kept in
  // step so that the order of the arguments never matters. Switching off 3 and 5 clears bit 5 in
  // row 3 and bit 3 in row 5.
  const std::uint32_t bit_a = 1u << a, bit_b = 1u << b;
  if (collide) {
    matrix_[a] |= bit_b;
    matrix_[b] |= bit_a;
  } else {
    matrix_[a] &= ~bit_b;
    matrix_[b] &= ~bit_a;
  }
  // Pairs are filtered when they are made: put the bodies in again so that they are made anew.
  for (auto& body : bodies_) readd_body(*body);
  // The matrix is not part of the capsule question, so kept moves could still answer for the old
  // one.
  memo_.forget_all();
}

bool PhysicsWorld::layers_collide(int a, int b) const {
  // Layers outside 0..31 have no row and count as colliding with everything, which also keeps the
  // shift below in range.
  if (a < 0 || a > 31 || b < 0 || b > 31) return true;
  return (matrix_[a] >> b) & 1u;
}

void PhysicsWorld::set_gravity(const Vec3& g) {
  config_.gravity = g;
  world_->setGravity(to_bt(g));
  // Gravity is written to every body in the world, sleeping ones included, and they are woken so
  // that they react to it. Bodies without gravity are kept at zero.
  for (auto& b : bodies_) {
    if (!b->body->isInWorld()) continue;
    b->body->setGravity(b->gravity ? to_bt(g) : btVector3(0, 0, 0));
    b->body->activate(true);
  }
}

// A collider that is not in the world has no proxy to read, so its bounds collapse to a single
// point at the origin.
void PhysicsWorld::world_bounds(const ColliderRecord& r, Vec3& mn, Vec3& mx) const {
  if (!r.in_world) {
    mn = mx = Vec3(0);
    return;
  }
  mn = from_bt(r.object->getBroadphaseHandle()->m_aabbMin);
  mx = from_bt(r.object->getBroadphaseHandle()->m_aabbMax);
}

// True for the same object and for an ancestor and its descendant, in either order. Two children
// of one parent are not related and can still collide or trigger each other.
bool PhysicsWorld::related(const GameObject& a, const GameObject& b) {
  for (const GameObject* p = &a; p; p = p->parent())
    if (p == &b) return true;
  for (const GameObject* p = &b; p; p = p->parent())
    if (p == &a) return true;
  return false;
}

}  // namespace plat
