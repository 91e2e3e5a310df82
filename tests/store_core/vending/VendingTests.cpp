// Vending machines on the shipped scene: registering and restoring, the announcement and the refill fee
// on the game clock, moving, and the destroy with its refund and its refusal while a customer uses it.
#include <algorithm>

#include "platform/save/SaveStore.h"
#include "platform/text/Text.h"
#include "tests/store_core/build/StoreScene.h"
#include "tests/support/ToastTexts.h"

namespace storetest {
namespace {

class Vending : public StoreScene {
 protected:
  game::VendingMachineData* machine(const std::string& id, Vec3 at = Vec3(6, 0, 12)) {
    return place(kVending, id, at)->get<game::VendingMachineData>();
  }
  float balance() const { return *game::SaveGameData::Balance; }
  std::size_t count(const std::string& text) const {
    std::size_t n = 0;
    for (const auto& t : toast_texts()) n += t == text;
    return n;
  }
};

TEST_F(Vending, ANewMachineRegistersAtOnceAndJoinsTheListWhenItStarts) {
  game::VendingMachineData* m = machine("V1");
  EXPECT_EQ(save().load<Strings>("shelfData"), Strings{"V1"});
  EXPECT_EQ(save().load<std::string>("V1myType"), "VendingMachine04");
  EXPECT_TRUE(near(*save().load<Vec3>("V1pos"), Vec3(6, 0, 12)));
  step(2);
  ASSERT_EQ(shop->CurrentVendingMachines.size(), 1u);
  EXPECT_EQ(shop->CurrentVendingMachines[0].get(), m);
}

TEST_F(Vending, ARestoredMachineWithoutAPoseStandsAtTheOrigin) {
  save().save("shelfData", Strings{"V9"});
  GameObject* t = save_->PrefabObjects.at(kVending).get();
  set_identity(*t, "V9", false);
  GameObject* m = world().instantiate(*t, Vec3(4, 0, 4), plat::euler(Vec3(0, 45, 0)));
  step(2);
  EXPECT_EQ(m->transform().position(), Vec3(0, 0, 0));
  EXPECT_NEAR(std::abs(glm::dot(m->transform().rotation(), plat::identity_quat())), 1.0f, 1e-6f);
  EXPECT_FALSE(save().exists("V9pos"));
}

// The fee's clock on a bare store (the hub with its toasts, the shop state and two machines), so that
// forty minutes of game time pass quickly: two machines placed 3 s apart announce themselves 5 s after
// each starts and charge their fee on their own clocks; a balance equal to the fee pays it, one a cent
// short does not.
TEST(VendingClock, EachMachineChargesItsFeeOnItsOwnClockWhileTheBalanceCovers) {
  plat::Log::clear();
  plat::Run::reset();
  plat::HostOptions options;
  options.navmesh = false;
  plat::HeadlessHost host(options);
  plat::World& world = host.world();
  GameObject* systems = world.create("Systems");
  auto* hub = systems->add<game::GlobalVariables>();
  systems->add<game::ShopVariable>();
  GameObject* panel = world.create("Toasts");
  GameObject* toast = world.create_template("Toast");
  world.create_template("Label", world.create_template("Panel", toast))->add<plat::Text>();
  auto* notes = systems->add<game::NotificationHandler>();
  notes->notifyContent = panel;
  notes->notifyPrefab = toast;
  hub->notificationHandler = notes;
  GameObject* machine = world.create_template("VendingMachine04");
  auto* tmpl = machine->add<game::VendingMachineData>();
  tmpl->HourRate = 40.0f;
  auto count = [&](const std::string& text) {
    const Strings texts = testsupport::toast_texts(panel);
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
  };
  auto place = [&](const std::string& id) {
    tmpl->UniqueID = id;
    tmpl->Instiated = true;
    world.instantiate(*machine, Vec3(0, 0, 0), plat::identity_quat());
  };
  const std::string started = game::VendingMachineData::kStarted;
  const std::string fee = game::VendingMachineData::kRefilled + plat::format_f2(40.0f);
  float& balance = game::SaveGameData::Balance.get();

  auto at = [&](double t) { host.run_for(t - host.seconds()); };  // game time since the start

  host.run_frames(1);
  place("V1");  // starts at 0.02 s
  at(3.0);
  place("V2");  // starts 3 s later
  balance = 79.99f;
  at(5.1);
  EXPECT_EQ(count(started), 1u);
  at(8.1);
  EXPECT_EQ(count(started), 2u);
  at(1204.9);
  EXPECT_FLOAT_EQ(balance, 79.99f);
  at(1205.1);  // V1's fee
  EXPECT_FLOAT_EQ(balance, 39.99f);
  EXPECT_EQ(count(fee), 1u);
  EXPECT_EQ(host.save().load<float>("Balance"), std::optional<float>(balance));  // saved at once
  at(1208.1);                                                                    // V2's turn: a cent short
  EXPECT_FLOAT_EQ(balance, 39.99f);
  EXPECT_EQ(count(fee), 1u);
  balance = 40.0f;
  at(2405.1);  // V1 again: exactly the fee
  EXPECT_FLOAT_EQ(balance, 0.0f);
  EXPECT_EQ(count(fee), 2u);
  EXPECT_EQ(plat::Log::error_count(), 0u);
}

TEST_F(Vending, DestroyingPaysBackItsPriceAndTakesItsKeys) {
  game::VendingMachineData* m = machine("V1");
  step(2);
  game::SaveGameData::Balance = 0.0f;
  m->DestroyShelf();
  m->DestroyShelf();
  EXPECT_FLOAT_EQ(balance(), 175.0f);  // paid in the step that takes its keys
  EXPECT_FALSE(save().exists("V1myType"));
  EXPECT_TRUE(save().load<Strings>("shelfData")->empty());
  EXPECT_EQ(toast_texts(), Strings{game::VendingMachineData::kDestroyed});
  run_for(0.65);
  EXPECT_EQ(toast_texts().back(), "CHARGEBACK $175");
  EXPECT_TRUE(shop->CurrentVendingMachines.empty());
  EXPECT_FLOAT_EQ(balance(), 175.0f);
}

// While a customer uses the machine it is neither moved nor destroyed; with the store open it is not
// moved either.
TEST_F(Vending, RefusalsWhileInUseOrOpen) {
  game::VendingMachineData* m = machine("V1");
  step(2);
  m->currentlyOccupied = true;
  m->DestroyShelf();
  m->MoveShelf();
  EXPECT_EQ(toast_texts(), (Strings{game::VendingMachineData::kInUse, game::VendingMachineData::kInUse}));
  EXPECT_FALSE(hub->shelfDestroy);
  EXPECT_FALSE(hub->buildingPlaceMode);
  EXPECT_TRUE(save().exists("V1myType"));

  m->currentlyOccupied = false;
  shop->Open = true;
  m->MoveShelf();
  EXPECT_EQ(toast_texts().back(), game::VendingMachineData::kMoveWhileOpen);
  EXPECT_EQ(hub->instanceMove.get(), nullptr);
}

}  // namespace
}  // namespace storetest
