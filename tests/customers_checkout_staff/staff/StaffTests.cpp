// The employees as the store core sees them: a placed fixture of their own kind that takes the restore's
// identity, and (the restocker alone) the hand-off of a bar's fill.
#include <gtest/gtest.h>

#include <string>

#include "customers_checkout_staff/staff/SideCashier.h"
#include "customers_checkout_staff/staff/StockerAI.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "store_core/build/PlacedFixture.h"
#include "store_core/save/ObjectKinds.h"
#include "store_core/shelves/RestockerFill.h"
#include "tests/support/LogCheckedTest.h"

namespace stafftest {
namespace {

using game::ObjectKinds;

class Staff : public testsupport::LogCheckedTest {
 protected:
  // Google Test builds a new fixture for each test, so objects and identities never carry over.
  // The test runs no frames: its checks hold straight after the components are added.
  plat::Engine engine;
};

TEST_F(Staff, EachEmployeeIsAPlacedFixtureOfItsOwnKind) {
  plat::GameObject* r = engine.world().create("Restocker");
  plat::GameObject* c = engine.world().create("SideCashier");
  r->add<game::StockerAI>();
  c->add<game::SideCashier>();
  struct Case {
    plat::GameObject* object;
    std::string_view kind;
    // The other employee's kind, so a component that says yes to every kind fails.
    std::string_view other;
    bool fills;
  };
  for (const Case& k : {Case{r, ObjectKinds::kRestocker, ObjectKinds::kSideCashier, true},
                        Case{c, ObjectKinds::kSideCashier, ObjectKinds::kRestocker, false}}) {
    SCOPED_TRACE(std::string(k.kind));
    // Looked up by the base type, so the component must be found as a PlacedFixture; a null ends
    // the test before it is used.
    game::PlacedFixture* f = k.object->get<game::PlacedFixture>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->is_kind(k.kind));
    EXPECT_FALSE(f->is_kind(k.other));
    EXPECT_FALSE(f->is_kind(ObjectKinds::kVendingMachine));
    f->set_identity("U-1", false);
    EXPECT_EQ(f->fixture_id(), "U-1");
    // A cast across to a second base, decided by the object's real type: non-null for StockerAI,
    // null for SideCashier.
    EXPECT_EQ(dynamic_cast<game::RestockerFill*>(f) != nullptr, k.fills);
  }
  EXPECT_EQ(r->get<game::StockerAI>()->UniqueID, "U-1");
  EXPECT_FALSE(r->get<game::StockerAI>()->Instiated);
  // The cashier already holds "U-1" and false from the loop, so this shows a second call replacing
  // both values.
  c->get<game::SideCashier>()->set_identity("U-2", true);
  EXPECT_EQ(c->get<game::SideCashier>()->UniqueID, "U-2");
  EXPECT_TRUE(c->get<game::SideCashier>()->Instiated);
}

}  // namespace
}  // namespace stafftest
