// Particle effects as timers: frame-exact durations, loops, restarts, and effect templates.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Particles.h"

namespace plat {
namespace {

constexpr std::int64_t kFrame = 10'000'000;  // 10 ms

TEST(Particles, CopiedTemplatePlaysForItsDurationExactly) {
  Engine e;
  GameObject* dust = e.world().create_template("dustFX");
  dust->add<Particles>()->duration = 0.6f;  // not exact as a float; still 60 frames
  e.tick(kFrame);
  GameObject* copy = e.world().instantiate(*dust);
  Particles* p = copy->get<Particles>();
  EXPECT_FALSE(dust->get<Particles>()->is_playing()) << "templates never play";
  ASSERT_TRUE(p->is_playing()) << "plays on awake";
  for (int i = 0; i < 59; ++i) e.tick(kFrame);
  EXPECT_TRUE(p->is_playing()) << "0.59 s into a 0.6 s effect";
  EXPECT_NEAR(p->progress(), 0.59f / 0.6f, 1e-5f);
  e.tick(kFrame);
  EXPECT_FALSE(p->is_playing()) << "0.6 s: done";
  EXPECT_EQ(p->progress(), 0.0f);
}

TEST(Particles, PlayRestartsStopEndsLoopsRunOnHidingStops) {
  Engine e;
  GameObject* eraser = e.world().create("Eraser");
  auto* p = eraser->add<Particles>();
  p->stop();  // the scene's burst waits for the eraser's action
  p->duration = 0.2f;
  EXPECT_FALSE(p->is_playing());

  p->play();
  for (int i = 0; i < 15; ++i) e.tick(kFrame);
  p->play();  // a second burst 0.15 s in starts over
  for (int i = 0; i < 15; ++i) e.tick(kFrame);
  EXPECT_TRUE(p->is_playing()) << "0.15 s after the restart";
  p->stop();
  EXPECT_FALSE(p->is_playing());

  p->loop = true;
  p->play();
  for (int i = 0; i < 55; ++i) e.tick(kFrame);
  EXPECT_TRUE(p->is_playing()) << "a loop keeps playing";
  EXPECT_NEAR(p->progress(), 0.75f, 1e-5f) << "0.55 s is three quarters into the third 0.2 s cycle";
  eraser->set_active(false);
  EXPECT_FALSE(p->is_playing()) << "hiding stops it";

  p->duration = 0.0f;
  p->play();
  EXPECT_FALSE(p->is_playing()) << "no duration, nothing to play";
}

}  // namespace
}  // namespace plat
