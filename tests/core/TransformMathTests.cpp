// Rotations and poses: Euler degrees applied Z, then X, then Y; look rotation; reparenting that
// keeps the world pose.
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

using plat::Vec3;

void expect_near(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformMath, EulerAnglesApplyZThenXThenY) {
  struct Case {
    Vec3 degrees, axis, expected;
  };
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // yaw turns forward to the right
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // positive pitch looks down
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // positive roll lifts the right axis
      {{90, 90, 0}, {1, 0, 0}, {0, 0, -1}},  // X before Y
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},   // Z before X
      {{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees.x << "," << c.degrees.y << "," << c.degrees.z);
    expect_near(plat::euler(c.degrees) * c.axis, c.expected);
  }
}

TEST(TransformMath, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vec3 in, out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-20, 200, -10}, {340, 200, 350}},
      {{0, -90, 0}, {0, 270, 0}},
      {{15.533f, -83.275f, -0.28f}, {15.533f, 276.725f, 359.72f}},
      {{-2.486f, 88.28f, 3.241f}, {357.514f, 88.28f, 3.241f}},
      {{0, 450, 0}, {0, 90, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    expect_near(plat::to_euler(plat::euler(c.in)), c.out, 2e-3f);
  }
  // Straight up or down the roll folds into the yaw; the rotation itself is kept.
  const plat::Quat q = plat::euler({90, 30, 20});
  EXPECT_NEAR(plat::angle_between(plat::euler(plat::to_euler(q)), q), 0.0f, 0.05f);
}

TEST(TransformMath, LookRotationPointsForwardAndKeepsUpUp) {
  const Vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-4, -1, 0.5f}, {0, -1, 0}, {0, 1, 0}};
  for (const Vec3& d : dirs) {
    SCOPED_TRACE(testing::Message() << d.x << "," << d.y << "," << d.z);
    const plat::Quat q = plat::look_rotation(d);
    expect_near(q * Vec3(0, 0, 1), glm::normalize(d));
    if (std::fabs(d.y) < 0.99f * glm::length(d)) {
      EXPECT_GT((q * Vec3(0, 1, 0)).y, 0.0f) << "up stays up";
      EXPECT_NEAR((q * Vec3(1, 0, 0)).y, 0.0f, 1e-5f) << "no roll";
    }
  }
  expect_near(plat::to_euler(plat::look_rotation({1, 0, 0})), {0, 90, 0});
  EXPECT_EQ(plat::look_rotation({0, 0, 0}), plat::identity_quat()) << "a zero direction gives no turn";
}

class TransformTest : public CoreTest {};

TEST_F(TransformTest, PosesBetweenLocalAndWorld) {
  plat::GameObject* unit = world().create("Unit");
  unit->transform().set_position({10, 0, 0});
  unit->transform().set_euler_angles({0, 90, 0});
  unit->transform().set_local_scale({2, 2, 2});
  plat::GameObject* slot = world().create("Slot", unit);
  slot->transform().set_local_position({1, 0, 0});
  slot->transform().set_local_euler({0, 90, 0});

  expect_near(slot->transform().position(), {10, 0, -2});
  expect_near(slot->transform().forward(), {0, 0, -1});
  expect_near(slot->transform().lossy_scale(), {2, 2, 2});
  expect_near(unit->transform().transform_direction({0, 0, 1}), {1, 0, 0});
  expect_near(unit->transform().inverse_transform_point(slot->transform().position()), {1, 0, 0});

  // Reparenting keeps the world pose; the local pose changes to match.
  plat::GameObject* item = world().create("Item");
  item->transform().set_position({3, 1, 4});
  item->transform().set_euler_angles({0, 45, 0});
  const plat::Quat rot = item->transform().rotation();
  item->set_parent(slot);
  expect_near(item->transform().position(), {3, 1, 4});
  EXPECT_NEAR(plat::angle_between(item->transform().rotation(), rot), 0.0f, 0.05f);
  expect_near(item->transform().lossy_scale(), {1, 1, 1});
  // Then each local pose set afterwards is the one named (parent, rotation, scale, position).
  item->transform().set_local_euler({0, 0, 0});
  item->transform().set_local_scale({0.4f, 0.4f, 0.4f});
  item->transform().set_local_position({0, 0, 0});
  expect_near(item->transform().position(), slot->transform().position());
  // Detaching keeps it where it is.
  const Vec3 before = item->transform().position();
  item->set_parent(nullptr);
  expect_near(item->transform().position(), before);
  expect_near(item->transform().lossy_scale(), {0.8f, 0.8f, 0.8f});
  // A child cannot become its own ancestor.
  unit->set_parent(slot);
  EXPECT_EQ(unit->parent(), nullptr);
  EXPECT_EQ(errors_containing("descendant"), 1u);
  expect_errors(1);
}

}  // namespace
}  // namespace coretest
