#include "platform/physics/QueryMemo.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
// Beyond the query's own reach: Bullet's contact margins and the slop of contact tests.
constexpr float kPad = 0.25f;

btVector3 bt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
}  // namespace

bool QueryMemo::Reach::touches(const btVector3& mn, const btVector3& mx) const {
  return mn.x() <= max.x() && mx.x() >= min.x() && mn.y() <= max.y() && mx.y() >= min.y() &&
         mn.z() <= max.z() && mx.z() >= min.z();
}

void QueryMemo::changed(const btVector3& min, const btVector3& max) {
  if (capsule_.valid && capsule_.reach.touches(min, max)) capsule_.valid = false;
  for (Cast& c : rays_)
    if (c.valid && c.reach.touches(min, max)) c.valid = false;
}

void QueryMemo::forget_all() {
  capsule_.valid = false;
  for (Cast& c : rays_) c.valid = false;
}

const QueryMemo::CapsuleAnswer* QueryMemo::capsule(const CapsuleAsk& ask) const {
  return capsule_.valid && capsule_.ask == ask ? &capsule_.answer : nullptr;
}

void QueryMemo::keep_capsule(const CapsuleAsk& ask, const CapsuleAnswer& answer) {
  // Everything the move's contact tests and sweeps can reach: the capsule where it started and where it
  // ended, grown by the way it was asked to go and its skin.
  const float grow = ask.radius + ask.half_height + glm::length(ask.delta) + ask.skin + kPad;
  const Vec3 lo = glm::min(ask.center, answer.center) - Vec3(grow);
  const Vec3 hi = glm::max(ask.center, answer.center) + Vec3(grow);
  capsule_ = Capsule{true, ask, answer, Reach{bt(lo), bt(hi)}};
}

const std::vector<RaycastHit>* QueryMemo::ray(const RayAsk& ask) const {
  for (const Cast& c : rays_)
    if (c.valid && c.ask == ask) return &c.hits;
  return nullptr;
}

const std::vector<RaycastHit>& QueryMemo::keep_ray(const RayAsk& ask, std::vector<RaycastHit> hits,
                                                   float length) {
  const float len2 = glm::dot(ask.direction, ask.direction);
  const Vec3 end = ask.origin + (len2 > 0.0f ? ask.direction / std::sqrt(len2) : Vec3(0)) * length;
  const Vec3 lo = glm::min(ask.origin, end) - Vec3(kPad);
  const Vec3 hi = glm::max(ask.origin, end) + Vec3(kPad);
  Cast& slot = rays_[next_ray_];
  next_ray_ = (next_ray_ + 1) % kRays;
  slot = Cast{true, ask, std::move(hits), Reach{bt(lo), bt(hi)}};
  return slot.hits;
}

}  // namespace plat
