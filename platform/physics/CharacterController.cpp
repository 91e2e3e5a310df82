/*
 * Moves an upright capsule through the physics world and records what the move met. move resolves
 * the local shape to world space, lets the world sweep it, applies the resulting shift to the
 * Transform and derives velocity and grounding from it. The results stay readable until the next
 * move.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeFactory.h"

namespace plat {

PLAT_REFLECT(CharacterController) {
  t.field("height", &CharacterController::height_)
      .field("radius", &CharacterController::radius_)
      .field("center", &CharacterController::center_)
      .field("slopeLimit", &CharacterController::slope_limit)
      .field("skinWidth", &CharacterController::skin_width)
      .field("minMoveDistance", &CharacterController::min_move_distance);
}

ColliderShape CharacterController::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius_;
  s.height = height_;
  s.axis = 1;
  s.center = center_;
  s.upright = true;
  return s;
}

void CharacterController::set_height(float h) {
  h = std::max(h, 0.0f);
  // The capsule is never shorter than its two caps; keep its lowest point where it is.
  const float r2 = 2.0f * std::fabs(radius_);
  // With radius 0.5, going from height 2 to 0.4 counts as 2 to 1, so the center drops by 0.5 and
  // the foot stays put.
  const float before = std::max(height_, r2);
  const float after = std::max(h, r2);
  center_.y += (after - before) * 0.5f;
  height_ = h;
  shape_changed();
}

std::uint32_t CharacterController::move(const Vec3& delta) {
  // Reset first, so that the early returns below report no contact and no ground.
  flags_ = None;
  grounded_ = false;
  if (!active_and_enabled()) {
    velocity_ = Vec3(0);
    return flags_;
  }
  if (!std::isfinite(delta.x) || !std::isfinite(delta.y) || !std::isfinite(delta.z)) {
    Log::error("the character capsule on '" + object().path() + "' was asked to move by a non-finite amount");
    velocity_ = Vec3(0);
    return flags_;
  }
  Transform& t = transform();
  const Vec3 start = t.position();
  Vec3 end = start + delta;
  Physics* p = Physics::current();
  // Without a physics world, a record or a valid shape, the full delta is applied with no
  // collision.
  if (p && slot_.record) {
    const ResolvedShape s = ShapeFactory::resolve(shape(), t);
    if (s.valid) {
      // The limit is passed on as a cosine: 45 degrees gives about 0.707, and the clamp keeps it
      // between 1 and 0.
      const float ground_cos = std::cos(glm::radians(std::clamp(slope_limit, 0.0f, 90.0f)));
      const PhysicsWorld::MoveResult r = p->world().move_capsule(
          *slot_.record, s.origin, delta, s.radius, s.half_height, std::max(skin_width, 1e-4f), ground_cos);
      // The sweep works on the capsule's center, which may be offset from the object, so only its
      // shift is carried over.
      end = start + (r.center - s.origin);
      flags_ = r.flags;
    }
  }
  const Vec3 moved = end - start;
  const float dt = Engine::has_current() ? Engine::current().clock().delta_time() : 0.0f;
  // The Transform is left alone for such a tiny move, so small pushes don't add up to drift, yet
  // the flags still count for grounding.
  if (glm::length(moved) < min_move_distance) {
    velocity_ = Vec3(0);  // standing still reads exactly zero
  } else {
    t.set_position(end);
    // A frame time of zero gives zero velocity instead of a division by zero.
    velocity_ = dt > 0.0f ? moved / dt : Vec3(0);
  }
  grounded_ = (flags_ & Below) != 0;
  return flags_;
}

}  // namespace plat
