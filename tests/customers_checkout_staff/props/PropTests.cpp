// A prop as the aim sees it: an Interactable that hides from the aim exactly when it is marked NoDetect.
#include <gtest/gtest.h>

#include "customers_checkout_staff/props/InteractObject.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "store_core/player/Interactable.h"
#include "tests/support/LogCheckedTest.h"

namespace proptest {
namespace {

class Props : public testsupport::LogCheckedTest {
 protected:
  plat::Engine engine;
};

TEST_F(Props, APropMarkedNoDetectHidesFromTheAim) {
  auto* prop = engine.world().create("Door")->add<game::InteractObject>();
  game::Interactable* seen = prop->object().get<game::Interactable>();
  ASSERT_EQ(seen, prop);
  EXPECT_FALSE(seen->hidden_from_aim());
  prop->NoDetect = true;
  EXPECT_TRUE(seen->hidden_from_aim());
}

}  // namespace
}  // namespace proptest
