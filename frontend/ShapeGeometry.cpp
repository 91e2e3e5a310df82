#include "frontend/ShapeGeometry.h"

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "platform/render/Mesh.h"

namespace frontend {
namespace {

using plat::Vec2;
using plat::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSegments = 24;  // around the round shapes
constexpr int kRings = 12;     // from pole to pole of a sphere

Vec3 safe_normalize(Vec3 v, Vec3 fallback) {
  const float len = glm::length(v);
  return len > 1e-6f ? v / len : fallback;
}

void quad(std::vector<ShapeVertex>& out, const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c,
          const ShapeVertex& d) {
  out.insert(out.end(), {a, b, c, a, c, d});
}

ShapeVertex vertex(Vec3 p, Vec3 n, Vec2 uv) { return ShapeVertex{p, n, uv, safe_normalize(p, n)}; }

std::vector<ShapeVertex> box() {
  std::vector<ShapeVertex> out;
  // For each face: its normal and two axes spanning it.
  const Vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                            {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                            {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
  for (const auto& f : faces) {
    const Vec3 n = f[0], u = f[1], v = f[2];
    auto at = [&](float su, float sv) {
      return vertex(n * 0.5f + u * (su - 0.5f) + v * (sv - 0.5f), n, Vec2(su, 1.0f - sv));
    };
    quad(out, at(0, 0), at(1, 0), at(1, 1), at(0, 1));
  }
  return out;
}

std::vector<ShapeVertex> plane() {
  std::vector<ShapeVertex> out;
  const Vec3 n(0, 1, 0);
  auto at = [&](float x, float z) {
    // A flat shell: the outline pushes the rim outward in the plane.
    return ShapeVertex{Vec3(x, 0, z), n, Vec2(x + 0.5f, 0.5f - z), safe_normalize(Vec3(x, 0, z), n)};
  };
  quad(out, at(-0.5f, -0.5f), at(-0.5f, 0.5f), at(0.5f, 0.5f), at(0.5f, -0.5f));
  return out;
}

// A surface of revolution around y: the profile gives (radius, height, normal) per ring.
struct Ring {
  float r, y;
  Vec2 n;  // normal in the (radial, y) plane
  float v;
};

std::vector<ShapeVertex> revolve(const std::vector<Ring>& rings) {
  std::vector<ShapeVertex> out;
  auto at = [](const Ring& ring, int seg) {
    const float a = 2.0f * kPi * static_cast<float>(seg) / kSegments;
    const Vec3 radial(std::sin(a), 0, std::cos(a));
    const Vec3 p = radial * ring.r + Vec3(0, ring.y, 0);
    const Vec3 n = safe_normalize(radial * ring.n.x + Vec3(0, ring.n.y, 0), Vec3(0, 1, 0));
    return vertex(p, n, Vec2(static_cast<float>(seg) / kSegments, ring.v));
  };
  for (std::size_t i = 0; i + 1 < rings.size(); ++i)
    for (int s = 0; s < kSegments; ++s)
      quad(out, at(rings[i], s), at(rings[i], s + 1), at(rings[i + 1], s + 1), at(rings[i + 1], s));
  return out;
}

void cap(std::vector<ShapeVertex>& out, float y, float r, float ny) {
  const Vec3 n(0, ny, 0), c(0, y, 0);
  for (int s = 0; s < kSegments; ++s) {
    const float a0 = 2.0f * kPi * s / kSegments, a1 = 2.0f * kPi * (s + 1) / kSegments;
    const Vec3 p0(std::sin(a0) * r, y, std::cos(a0) * r), p1(std::sin(a1) * r, y, std::cos(a1) * r);
    auto v = [&](Vec3 p) { return vertex(p, n, Vec2(p.x + 0.5f, p.z + 0.5f)); };
    out.insert(out.end(), {v(c), v(p0), v(p1)});
  }
}

std::vector<ShapeVertex> cylinder() {
  auto out = revolve({{0.5f, -1.0f, {1, 0}, 1.0f}, {0.5f, 1.0f, {1, 0}, 0.0f}});
  cap(out, 1.0f, 0.5f, 1.0f);
  cap(out, -1.0f, 0.5f, -1.0f);
  return out;
}

// Hemisphere rings of radius 0.5 around a centre height, from the pole towards the equator or back.
void hemisphere(std::vector<Ring>& rings, float centre, bool top, float v0, float v1) {
  for (int i = 0; i <= kRings / 2; ++i) {
    const float t = static_cast<float>(i) / (kRings / 2);
    const float a = top ? (1.0f - t) * kPi * 0.5f : -t * kPi * 0.5f;  // latitude
    rings.push_back(Ring{
        0.5f * std::cos(a), centre + 0.5f * std::sin(a), {std::cos(a), std::sin(a)}, v0 + (v1 - v0) * t});
  }
}

std::vector<ShapeVertex> sphere() {
  std::vector<Ring> rings;
  hemisphere(rings, 0.0f, true, 0.0f, 0.5f);
  rings.pop_back();  // the equator is the first ring of the lower half
  hemisphere(rings, 0.0f, false, 0.5f, 1.0f);
  return revolve(rings);
}

std::vector<ShapeVertex> capsule() {
  std::vector<Ring> rings;
  hemisphere(rings, 0.5f, true, 0.0f, 0.25f);
  hemisphere(rings, -0.5f, false, 0.75f, 1.0f);
  return revolve(rings);
}

}  // namespace

std::vector<ShapeVertex> ShapeGeometry::shape(plat::Shape s) {
  switch (s) {
    case plat::Shape::Box:
      return box();
    case plat::Shape::Cylinder:
      return cylinder();
    case plat::Shape::Capsule:
      return capsule();
    case plat::Shape::Sphere:
      return sphere();
    case plat::Shape::Plane:
      return plane();
  }
  return box();
}

std::vector<ShapeVertex> ShapeGeometry::mesh(const plat::Mesh& m) {
  std::vector<ShapeVertex> out;
  if (!m.check().empty()) return out;
  const auto& pos = m.positions;
  // Shared points: the averaged normal of the triangles that meet there (by position, so points
  // written twice in the asset still share one outline direction).
  auto key = [](const Vec3& p) { return std::make_tuple(p.x, p.y, p.z); };
  std::map<std::tuple<float, float, float>, Vec3> smooth;
  std::vector<Vec3> face_normals;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec3 a = pos[m.indices[i]], b = pos[m.indices[i + 1]], c = pos[m.indices[i + 2]];
    const Vec3 cross = glm::cross(b - a, c - a);
    face_normals.push_back(safe_normalize(cross, Vec3(0, 1, 0)));
    for (const Vec3& p : {a, b, c}) smooth[key(p)] += cross;
  }
  const plat::Bounds b = m.local_bounds();
  const Vec3 size = glm::max(b.size(), Vec3(1e-6f));
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec3 n = face_normals[i / 3];
    for (int k = 0; k < 3; ++k) {
      const Vec3 p = pos[m.indices[i + k]];
      const Vec3 rel = (p - b.min()) / size;
      out.push_back(ShapeVertex{p, n, Vec2(rel.x, 1.0f - rel.z), safe_normalize(smooth[key(p)], n)});
    }
  }
  return out;
}

}  // namespace frontend
