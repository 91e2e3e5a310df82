/*
 * Stores a box as centre and half-size but works on its min and max corners, converting back
 * through from_min_max.
 */
#include "platform/render/Bounds.h"

#include <glm/common.hpp>

namespace plat {

Bounds Bounds::from_min_max(const Vec3& min, const Vec3& max) {
  return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::contains(const Vec3& p) const {
  const Vec3 lo = min(), hi = max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

void Bounds::encapsulate(const Vec3& p) { *this = from_min_max(glm::min(min(), p), glm::max(max(), p)); }

Bounds Bounds::transformed(const glm::mat4& m) const {
  const Vec3 lo = min(), hi = max();
  Vec3 out_lo(0), out_hi(0);
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: 5 is binary 101, so it takes hi.x, lo.y and hi.z.
    const Vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    const Vec3 w(m * glm::vec4(corner, 1.0f));
    // The first corner seeds both limits; starting from zero would pull the origin into the box.
    out_lo = i == 0 ? w : glm::min(out_lo, w);
    out_hi = i == 0 ? w : glm::max(out_hi, w);
  }
  return from_min_max(out_lo, out_hi);
}

}  // namespace plat
