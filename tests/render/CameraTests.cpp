// Camera projection: screen points, rays and the drawing matrices agree with each other.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace plat {
namespace {

TEST(CameraProjection, ScreenPointsRaysAndMatricesAgree) {
  Engine e;
  Screen::set_size({1280, 720});
  GameObject* o = e.world().create("Eye");
  o->transform().set_local_position({1, 1.6f, -2});
  o->transform().set_local_euler({15, 30, 0});
  auto* cam = o->add<Camera>();

  for (Vec2 px : {Vec2(640, 360), Vec2(100, 50), Vec2(1200, 700)}) {
    const Ray r = cam->screen_ray(px);
    const Vec3 p = r.at(7.5f);
    auto back = cam->world_to_screen(p);
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(back->x, px.x, 1e-2f);
    EXPECT_NEAR(back->y, px.y, 1e-2f);
    // The drawing matrices put the same point at the same place (clip space, y up).
    const glm::vec4 clip = cam->projection_matrix(1280.0f / 720.0f) * cam->view_matrix() * glm::vec4(p, 1);
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * 1280, px.x, 0.05f);
    EXPECT_NEAR((1 - clip.y / clip.w) * 0.5f * 720, px.y, 0.05f);
    EXPECT_GT(clip.z / clip.w, -1.0f);
    EXPECT_LT(clip.z / clip.w, 1.0f);
  }
  const Vec3 behind = o->transform().position() - o->transform().forward();
  EXPECT_FALSE(cam->world_to_screen(behind).has_value());
}

}  // namespace
}  // namespace plat
