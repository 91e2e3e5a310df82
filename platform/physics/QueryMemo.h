#pragma once
// Internal: the last answers of the character capsule's move and of ray casts, kept while nothing they
// could meet has changed. The physics world reports the bounds of every Bullet object it places anew,
// adds or takes out (before and after); an answer whose reach those bounds touch is forgotten, a change
// to the layer table forgets them all, and the capsule's answer also holds only while no object changes
// parent and its own collider stays. A query
// asked again with exactly the same arguments then gets exactly the answer a new query would give: a
// player standing still and an aim resting on one spot cost a bounds test a frame, not a sweep or a cast.
#include <array>
#include <cstdint>
#include <vector>

#include <LinearMath/btVector3.h>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace plat {

struct ColliderRecord;

class QueryMemo {
 public:
  struct CapsuleAsk {
    const ColliderRecord* self = nullptr;
    int layer = 0;
    std::uint64_t reparents = 0;  // GameObject::reparent_count() when asked
    Vec3 center{0, 0, 0};
    Vec3 delta{0, 0, 0};
    float radius = 0, half_height = 0, skin = 0, ground_cos = 0;
    bool operator==(const CapsuleAsk&) const = default;
  };
  struct CapsuleAnswer {
    Vec3 center{0, 0, 0};
    std::uint32_t flags = 0;
  };
  struct RayAsk {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 0};
    float max_distance = 0;
    std::uint32_t mask = 0;
    bool all = false;
    bool operator==(const RayAsk&) const = default;
  };

  // An object's bounds where it was or is now.
  void changed(const btVector3& min, const btVector3& max);
  void forget_all();
  // Forgets the kept capsule move if it was asked for this record.
  void forget_capsule_of(const ColliderRecord* self) {
    if (capsule_.ask.self == self) capsule_.valid = false;
  }

  const CapsuleAnswer* capsule(const CapsuleAsk& ask) const;
  void keep_capsule(const CapsuleAsk& ask, const CapsuleAnswer& answer);
  const std::vector<RaycastHit>* ray(const RayAsk& ask) const;
  // Keeps the answer and gives it back, held until the next ray answer is kept.
  const std::vector<RaycastHit>& keep_ray(const RayAsk& ask, std::vector<RaycastHit> hits, float length);

 private:
  struct Reach {
    btVector3 min{0, 0, 0}, max{0, 0, 0};
    bool touches(const btVector3& mn, const btVector3& mx) const;
  };
  struct Capsule {
    bool valid = false;
    CapsuleAsk ask;
    CapsuleAnswer answer;
    Reach reach;
  };
  struct Cast {
    bool valid = false;
    RayAsk ask;
    std::vector<RaycastHit> hits;
    Reach reach;
  };
  static constexpr std::size_t kRays = 8;

  Capsule capsule_;
  std::array<Cast, kRays> rays_;
  std::size_t next_ray_ = 0;  // the slot the next new ray answer takes
};

}  // namespace plat
