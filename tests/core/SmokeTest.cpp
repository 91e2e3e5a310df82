/*
 * Starts an engine and checks that a created object keeps its name.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

TEST(Smoke, Builds) {
  plat::Engine e;
  auto* o = e.world().create("A");
  EXPECT_EQ(o->name(), "A");
}
