// The built-in shapes are the sizes the renderers promise, lit from outside, and meshes keep a closed
// outline shell.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/ShapeGeometry.h"
#include "platform/render/Mesh.h"

namespace frontendtest {
namespace {

using frontend::ShapeGeometry;
using frontend::ShapeVertex;
using plat::Shape;
using plat::Vec3;

TEST(ShapeGeometry, ShapesHaveTheirUnitSizesAndOutwardNormals) {
  struct Case {
    Shape shape;
    Vec3 min, max;
  };
  const Case cases[] = {
      {Shape::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {Shape::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {Shape::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {Shape::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {Shape::Plane, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    const auto v = ShapeGeometry::shape(c.shape);
    ASSERT_EQ(v.size() % 3, 0u);
    Vec3 lo(1e9f), hi(-1e9f);
    for (const ShapeVertex& p : v) {
      lo = glm::min(lo, p.position);
      hi = glm::max(hi, p.position);
      EXPECT_NEAR(glm::length(p.normal), 1.0f, 1e-4f);
      EXPECT_NEAR(glm::length(p.outline), 1.0f, 1e-4f);
      if (c.shape != Shape::Plane) {
        EXPECT_GE(glm::dot(p.normal, p.position), -1e-4f) << static_cast<int>(c.shape);
      }
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(lo[k], c.min[k], 1e-4f) << static_cast<int>(c.shape) << " axis " << k;
      EXPECT_NEAR(hi[k], c.max[k], 1e-4f) << static_cast<int>(c.shape) << " axis " << k;
    }
  }
}

TEST(ShapeGeometry, MeshesAreFlatShadedWithOneOutlineDirectionPerPoint) {
  plat::Mesh m;
  // A unit pyramid: four sides and a square floor.
  m.positions = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0}};
  m.indices = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4, 0, 2, 1, 0, 3, 2};
  const auto v = ShapeGeometry::mesh(m);
  ASSERT_EQ(v.size(), m.indices.size());
  for (std::size_t t = 0; t < v.size(); t += 3) {
    EXPECT_EQ(v[t].normal, v[t + 1].normal);  // one normal per triangle
    EXPECT_EQ(v[t].normal, v[t + 2].normal);
  }
  // The apex's outline direction is the same in all four side triangles (so the shell is closed).
  std::vector<Vec3> apex;
  for (const ShapeVertex& p : v)
    if (p.position == Vec3(0, 1, 0)) apex.push_back(p.outline);
  ASSERT_EQ(apex.size(), 4u);
  for (const Vec3& d : apex) EXPECT_LT(glm::length(d - apex[0]), 1e-5f);

  plat::Mesh broken;
  broken.positions = {{0, 0, 0}};
  broken.indices = {0, 0, 7};
  EXPECT_TRUE(ShapeGeometry::mesh(broken).empty());
}

}  // namespace
}  // namespace frontendtest
