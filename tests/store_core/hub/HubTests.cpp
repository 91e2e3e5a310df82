// The scene hub and the shop state: singletons claimed again after the day's reload (and never taken
// over by a second one), the shop state's reset, and the fixtures' collider switching.
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "store_core/hub/Activator.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/SlotData.h"
#include "store_core/tools/InventoryHandler.h"
#include "tests/store_core/StoreFixture.h"

namespace storetest {
namespace {

using game::Activator;
using game::GlobalVariables;
using game::InventoryHandler;
using game::SaveGameData;
using game::ShopVariable;

class HubTest : public StoreTest {};

TEST_F(HubTest, TheSingletonsNameTodaysComponentsAfterTheReload) {
  load_store();
  step();
  plat::Ref<GlobalVariables> hub1 = scene_.hub;
  plat::Ref<ShopVariable> shop1 = scene_.shop;
  plat::Ref<SaveGameData> save1 = scene_.save;
  EXPECT_EQ(GlobalVariables::hub(), scene_.hub);
  EXPECT_EQ(ShopVariable::shop(), scene_.shop);
  EXPECT_EQ(SaveGameData::SaveGameGlobal->get(), scene_.save);
  scene_.shop->Open = true;
  scene_.shop->CurrentPeopleInside = 3;
  scene_.hub->refillProgress = true;

  reload_store();
  EXPECT_FALSE(hub1);  // yesterday's are gone and read empty
  EXPECT_FALSE(shop1);
  EXPECT_FALSE(save1);
  EXPECT_EQ(GlobalVariables::hub(), scene_.hub);
  EXPECT_EQ(ShopVariable::shop(), scene_.shop);
  EXPECT_EQ(SaveGameData::SaveGameGlobal->get(), scene_.save);
  EXPECT_FALSE(ShopVariable::shop()->Open);
  EXPECT_EQ(ShopVariable::shop()->CurrentPeopleInside, 0);
  EXPECT_FALSE(GlobalVariables::hub()->refillProgress);
}

TEST_F(HubTest, ASecondHubOrShopStateNeitherClaimsNorSkipsItsReset) {
  load_store();
  step();
  // A copy of a template that carries yesterday's values, as a stray second component would.
  plat::GameObject* tmpl = world().create_template("Stray");
  auto* strayShop = tmpl->add<ShopVariable>();
  strayShop->Open = true;
  strayShop->SellProgress = true;
  strayShop->currentlyCashierMode = true;
  strayShop->CurrentPeopleInside = 4;
  strayShop->CurrentShopItems.emplace_back(nullptr);
  tmpl->add<GlobalVariables>()->refillProgress = true;

  plat::GameObject* copy = world().instantiate(*tmpl);
  auto* shop2 = copy->get<ShopVariable>();
  EXPECT_EQ(ShopVariable::shop(), scene_.shop);
  EXPECT_EQ(GlobalVariables::hub(), scene_.hub);
  EXPECT_FALSE(shop2->Open);
  EXPECT_FALSE(shop2->SellProgress);
  EXPECT_FALSE(shop2->currentlyCashierMode);
  EXPECT_EQ(shop2->CurrentPeopleInside, 0);
  EXPECT_TRUE(shop2->CurrentShopItems.empty());
  EXPECT_FALSE(copy->get<GlobalVariables>()->refillProgress);
}

// One shelf unit: a body collider on the unit's object with the Activator, three bar colliders.
class ActivatorTest : public StoreTest {
 protected:
  ActivatorTest() {
    load_store();
    unit_ = world().create("Shelf - Single");
    body_ = unit_->add<plat::BoxCollider>();
    for (int i = 0; i < 3; ++i)
      bars_.push_back(world().create("Bar0" + std::to_string(i), unit_)->add<plat::BoxCollider>());
    activator_ = unit_->add<Activator>();
    for (auto* b : bars_) activator_->shelfColliders.emplace_back(b);
    step();
  }
  void set_all(bool bars, bool body) {
    for (auto* b : bars_) b->set_enabled(bars);
    body_->set_enabled(body);
  }
  bool bars_are(bool on) const {
    for (auto* b : bars_)
      if (b->enabled() != on) return false;
    return true;
  }

  plat::GameObject* unit_ = nullptr;
  plat::BoxCollider* body_ = nullptr;
  std::vector<plat::BoxCollider*> bars_;
  Activator* activator_ = nullptr;
};

TEST_F(ActivatorTest, CollidersFollowTheEventsAndTheToolInHand) {
  struct Case {
    const char* what;
    bool activate;     // else deactivate
    const char* tool;  // the tool in hand ("" for none)
    bool bars, body;   // expected afterwards
  };
  const Case cases[] = {
      {"pick-up", true, "", true, false},
      {"pick-up with the eraser", true, "Eraser", true, false},
      {"drop with the eraser", false, "Eraser", true, true},
      {"drop with another tool", false, "Hammer", false, true},
      {"drop with a tool differing in case", false, "eraser", false, true},
      {"drop with nothing in hand", false, "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_all(!c.bars, !c.body);
    *InventoryHandler::currentInventoryItem = c.tool;
    if (c.activate)
      GlobalVariables::ActivateColliders();
    else
      GlobalVariables::DeactivateColliders();
    EXPECT_TRUE(bars_are(c.bars));
    EXPECT_EQ(body_->enabled(), c.body);
  }
}

TEST_F(ActivatorTest, OnlyEnabledActivatorsListenAndNoneOutlivesItsScene) {
  set_all(false, true);
  activator_->set_enabled(false);
  GlobalVariables::ActivateColliders();
  EXPECT_TRUE(bars_are(false));
  EXPECT_TRUE(body_->enabled());

  activator_->set_enabled(true);
  GlobalVariables::ActivateColliders();
  EXPECT_TRUE(bars_are(true));
  EXPECT_FALSE(body_->enabled());

  // The day's reload destroys the unit; raising the events then calls nobody and fails nowhere.
  reload_store();
  EXPECT_EQ(GlobalVariables::OnActivateColliders.size(), 0u);
  EXPECT_EQ(GlobalVariables::OnDeactivateColliders.size(), 0u);
  GlobalVariables::ActivateColliders();
  GlobalVariables::DeactivateColliders();
}

}  // namespace
}  // namespace storetest
