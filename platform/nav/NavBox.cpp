/*
 * Turns an oriented box into the shapes navigation works with: a walkable top face, a height
 * lookup on that face, a vertical range and an outline on the ground plane. from() makes the
 * centre and half-edge vectors, and the other methods work their answers out from these on each
 * call. top_height_at() relies on the corner order that top_face() returns, and footprint() starts
 * from corners().
 */
#include "platform/nav/NavBox.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {
constexpr float kTiny = 1e-6f;

float cross2(const Vec2& o, const Vec2& a, const Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
}  // namespace

NavBox NavBox::from(const glm::mat4& m, const Vec3& local_center, const Vec3& size) {
  NavBox b;
  b.center = Vec3(m * glm::vec4(local_center, 1.0f));
  for (int i = 0; i < 3; ++i) {
    // The w of 0 keeps the matrix's translation out of the half-edge: a size of 2 under a scale of
    // 3 gives a vector of length 3.
    glm::vec4 axis(0.0f);
    axis[i] = size[i] * 0.5f;
    b.half[i] = Vec3(m * axis);
  }
  return b;
}

bool NavBox::degenerate() const {
  const auto finite = [](const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  };
  if (!finite(center)) return true;
  for (const Vec3& h : half)
    if (!finite(h) || !(glm::length(h) > kTiny)) return true;
  return false;
}

std::array<Vec3, 8> NavBox::corners() const {
  std::array<Vec3, 8> out;
  for (int i = 0; i < 8; ++i) {
    const float sx = (i & 1) ? 1.0f : -1.0f, sy = (i & 2) ? 1.0f : -1.0f, sz = (i & 4) ? 1.0f : -1.0f;
    out[i] = center + half[0] * sx + half[1] * sy + half[2] * sz;
  }
  return out;
}

float NavBox::min_y() const {
  return center.y - std::abs(half[0].y) - std::abs(half[1].y) - std::abs(half[2].y);
}
float NavBox::max_y() const {
  return center.y + std::abs(half[0].y) + std::abs(half[1].y) + std::abs(half[2].y);
}

std::array<Vec3, 4> NavBox::top_face() const {
  int k = 0;
  // -2 lies below any cosine, so the first axis replaces it; on a tie the earlier axis stays.
  float sign = 1.0f, best = -2.0f;
  for (int i = 0; i < 3; ++i) {
    const float len = glm::length(half[i]);
    const float up = len > kTiny ? half[i].y / len : 0.0f;
    if (up > best) best = up, k = i, sign = 1.0f;
    if (-up > best) best = -up, k = i, sign = -1.0f;
  }
  const Vec3 fc = center + half[k] * sign;
  const Vec3 a = half[(k + 1) % 3], b = half[(k + 2) % 3];
  std::array<Vec3, 4> f{fc - a - b, fc - a + b, fc + a + b, fc + a - b};
  // Swapping corners 1 and 3 turns the winding round but leaves 0 and 2 opposite each other, which
  // top_height_at() needs to find the face's centre.
  if (glm::cross(f[1] - f[0], f[2] - f[0]).y < 0.0f) std::swap(f[1], f[3]);
  return f;
}

bool NavBox::top_height_at(float x, float z, float& y) const {
  const std::array<Vec3, 4> f = top_face();
  const Vec3 fc = (f[0] + f[2]) * 0.5f;
  const Vec3 a = (f[3] - f[0]) * 0.5f, b = (f[1] - f[0]) * 0.5f;
  const Vec3 n = glm::cross(a, b);
  if (!(std::abs(n.y) > kTiny * glm::length(n))) return false;  // a vertical face: no height
  // The plane equation solved for y: with n = (-1, 1, 0) and fc at the origin, x = 2 gives h = 2.
  const float h = fc.y - (n.x * (x - fc.x) + n.z * (z - fc.z)) / n.y;
  const Vec3 d = Vec3(x, h, z) - fc;
  const float s = glm::dot(d, a) / glm::dot(a, a), t = glm::dot(d, b) / glm::dot(b, b);
  constexpr float kEdge = 1.0f + 1e-4f;
  // The slack in kEdge keeps a point on the rim from being lost to rounding, and the negated test
  // also turns NaN away.
  if (!(std::abs(s) <= kEdge && std::abs(t) <= kEdge)) return false;
  y = h;
  return true;
}

std::vector<Vec2> NavBox::footprint() const {
  std::vector<Vec2> pts;
  for (const Vec3& c : corners()) pts.emplace_back(c.x, c.z);
  std::sort(pts.begin(), pts.end(),
            [](const Vec2& p, const Vec2& q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
  // Monotone chain convex hull.
  std::vector<Vec2> hull(2 * pts.size());
  // Points that are equal or in line give a cross product of 0 and are dropped, so an upright
  // box's 8 corners leave 4 points.
  std::size_t k = 0;
  for (const Vec2& p : pts) {
    while (k >= 2 && cross2(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
    hull[k++] = p;
  }
  // The way back starts at the last point but one; `lower` stops it from popping the finished
  // lower chain.
  for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
    hull[k++] = pts[i];
  }
  // The way back ends on the starting point again, so that repeat is cut off.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

}  // namespace plat
