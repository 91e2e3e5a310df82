#pragma once
// The result of a ray cast: the collider met, the point and surface normal, and the distance along
// the ray. A miss leaves it holding no collider. It holds the collider by a weak handle, so it may be
// kept across frames and scene loads (a destroyed collider reads as none).
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace plat {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0.0f;

  // The collider's own object (not the object of its rigid body).
  GameObject* object() const {
    Collider* c = collider.get();
    return c ? &c->object() : nullptr;
  }
  explicit operator bool() const { return collider.alive(); }
};

}  // namespace plat
