// World bounds of renderers: the box around the eight transformed corners of the local bounds.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Bounds.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace plat {
namespace {

// Compares each axis on its own with an absolute tolerance of 1e-4. A mismatch is recorded without
// ending the test, so the remaining axes and cases still run, and `what` tells which case failed.
void expect_near(const Vec3& got, const Vec3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// One row of the table: the parent's and the child's local transforms go in, the expected world
// box comes out. `extents` are half sizes, so a unit box expects 0.5 per axis. In the scaled
// parent row, local x 1 under scale 2 and a parent at y 1 gives a world centre of (2, 1, 0).
struct BoundsCase {
  const char* name;
  Shape shape;
  bool use_mesh;  // the 2 x 1 x 4 mesh with its minimum corner at the origin
  Vec3 parent_pos, parent_scale;
  Vec3 pos, euler, scale;
  Vec3 center, extents;
};

TEST(Bounds, WorldBoundsFollowShapeAndTransform) {
  // Half the diagonal of a unit square, about 0.707: turned 45 degrees about y, the corner at
  // (0.5, 0.5) lands on an axis at that distance, while the height stays 0.5.
  const float r45 = std::sqrt(0.5f);
  const BoundsCase cases[] = {
      {"unit box",
       Shape::Box,
       false,
       {0, 0, 0},
       {1, 1, 1},
       {0, 0, 0},
       {0, 0, 0},
       {1, 1, 1},
       {0, 0, 0},
       {.5f, .5f, .5f}},
      {"moved, scaled box",
       Shape::Box,
       false,
       {0, 0, 0},
       {1, 1, 1},
       {1, 2, 3},
       {0, 0, 0},
       {2, 1, 4},
       {1, 2, 3},
       {1, .5f, 2}},
      {"box turned 45 degrees",
       Shape::Box,
       false,
       {0, 0, 0},
       {1, 1, 1},
       {0, 0, 0},
       {0, 45, 0},
       {1, 1, 1},
       {0, 0, 0},
       {r45, .5f, r45}},
      {"box turned 90 swaps x and z",
       Shape::Box,
       false,
       {0, 0, 0},
       {1, 1, 1},
       {0, 0, 0},
       {0, 90, 0},
       {2, 1, 4},
       {0, 0, 0},
       {2, .5f, 1}},
      {"cylinder is 2 high",
       Shape::Cylinder,
       false,
       {0, 0, 0},
       {1, 1, 1},
       {0, 1, 0},
       {0, 0, 0},
       {1, 1, 1},
       {0, 1, 0},
       {.5f, 1, .5f}},
      {"capsule lying on its side",
       Shape::Capsule,
       false,
       {0, 0, 0},
       {1, 1, 1},
       {0, 0, 0},
       {0, 0, 90},
       {1, 1, 1},
       {0, 0, 0},
       {1, .5f, .5f}},
      {"sphere",
       Shape::Sphere,
       false,
       {0, 0, 0},
       {1, 1, 1},
       {0, 0, 0},
       {0, 0, 0},
       {3, 3, 3},
       {0, 0, 0},
       {1.5f, 1.5f, 1.5f}},
      {"floor plane has no height",
       Shape::Plane,
       false,
       {0, 0, 0},
       {1, 1, 1},
       {5, 0, 3},
       {0, 0, 0},
       {10, 1, 6},
       {5, 0, 3},
       {5, 0, 3}},
      {"child of a scaled parent",
       Shape::Box,
       false,
       {0, 1, 0},
       {2, 2, 2},
       {1, 0, 0},
       {0, 0, 0},
       {1, 1, 1},
       {2, 1, 0},
       {1, 1, 1}},
      {"zero scale is a point",
       Shape::Box,
       false,
       {0, 0, 0},
       {1, 1, 1},
       {4, 0, 0},
       {0, 0, 0},
       {0, 0, 0},
       {4, 0, 0},
       {0, 0, 0}},
      {"mesh off its origin",
       Shape::Box,
       true,
       {0, 0, 0},
       {1, 1, 1},
       {10, 0, 0},
       {0, 0, 0},
       {1, 1, 1},
       {11, .5f, 2},
       {1, .5f, 2}},
      {"mesh under a moved parent",
       Shape::Box,
       true,
       {0, 0, 5},
       {1, 1, 1},
       {0, 0, 0},
       {0, 0, 0},
       {1, 2, 1},
       {1, 1, 7},
       {1, 1, 2}},
  };
  Engine e;
  Mesh mesh;
  // A sloping quad whose local bounds run from (0, 0, 0) to (2, 1, 4), so their centre is (1, 0.5,
  // 2) and not the origin. Placed at x = 10, the expected centre is therefore x = 11.
  mesh.positions = {{0, 0, 0}, {2, 0, 0}, {2, 1, 4}, {0, 1, 4}};
  mesh.indices = {0, 1, 2, 0, 2, 3};
  for (const BoundsCase& c : cases) {
    // Each case gets a fresh parent and child, so no transform carries over from the row before.
    GameObject* parent = e.world().create("Parent");
    parent->transform().set_local_position(c.parent_pos);
    parent->transform().set_local_scale(c.parent_scale);
    GameObject* o = e.world().create("Shape", parent);
    o->transform().set_local_position(c.pos);
    o->transform().set_local_euler(c.euler);
    o->transform().set_local_scale(c.scale);
    auto* r = o->add<MeshRenderer>();
    r->shape = c.shape;
    // A mesh takes precedence over the shape: the mesh rows also say Box, yet expect the bounds of
    // the vertices.
    if (c.use_mesh) r->mesh = &mesh;
    // Read with no tick since the transforms were set, so the bounds must already reflect them.
    const Bounds b = r->bounds();
    expect_near(b.center, c.center, c.name);
    expect_near(b.extents, c.extents, c.name);
    // Switched off, the bounds are the same: the grid reads them from the floor whatever its state.
    r->set_enabled(false);
    expect_near(r->bounds().extents, c.extents, c.name);
  }
}

TEST(Bounds, GridOriginAndCellCountFromFloorBounds) {
  // A 10 x 6 floor centred at (5, 0, 3): minimum corner at the origin, 0.5 cells give 20 x 12.
  Engine e;
  GameObject* floor = e.world().create("Floor");
  floor->transform().set_local_position({5, 0, 3});
  // The plane is 1 x 1 at scale one, so this gives half sizes of 5 and 3.
  floor->transform().set_local_scale({10, 1, 6});
  auto* r = floor->add<MeshRenderer>();
  r->shape = Shape::Plane;
  const Bounds b = r->bounds();
  expect_near(b.center - b.extents, {0, 0, 0}, "min corner");
  // Extents are doubled to the full width before dividing: 2 * 5 / 0.5 = 20. Rounding down makes
  // this stricter than the tolerance above, since an extent slightly under 5 would give 19.
  EXPECT_EQ(static_cast<int>(std::floor(2 * b.extents.x / 0.5f)), 20);
  EXPECT_EQ(static_cast<int>(std::floor(2 * b.extents.z / 0.5f)), 12);
}

TEST(Bounds, EncapsulateAndContain) {
  // Zero extents still hold one point, the origin, and the box grows from there: the first point
  // stretches it to (0, -1, 0)..(2, 0, 0), the second to (-1, -1, 0)..(2, 3, 1).
  Bounds b{{0, 0, 0}, {0, 0, 0}};
  b.encapsulate({2, -1, 0});
  b.encapsulate({-1, 3, 1});
  expect_near(b.min(), {-1, -1, 0}, "min");
  expect_near(b.max(), {2, 3, 1}, "max");
  EXPECT_TRUE(b.contains({0, 0, 0.5f}));
  // Only z is out of range here, 1.5 against a maximum of 1, so one axis is enough to reject a
  // point.
  EXPECT_FALSE(b.contains({0, 0, 1.5f}));
}

}  // namespace
}  // namespace plat
