#pragma once
// A small store built in code on the headless host (straight-line walking, real physics, recorded sound,
// an in-memory save): the hub with the catalogue, the toast panel and the sound player, the shop state
// with nine look points, the exit point and three register wait spots, the goods chooser, and a
// customer template with its animator, agent, hand, basket places and bag. Units are built with one bar
// of slots at chosen heights and stocked the way the fills leave them (record, price, save keys, pool).
// Every test fails on a logged error it did not expect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessHost.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tests/support/LogCheckedTest.h"

namespace game {
class GlobalVariables;
class NPC;
class ShelfData;
class ShelfDataHolder;
class ShopItemGiver;
class ShopVariable;
class SlotData;
class VendingMachineData;
}  // namespace game

namespace customerstest {

class CustomersWorld : public testsupport::LogCheckedTest {
 protected:
  CustomersWorld();
  ~CustomersWorld() override;

  void step(int frames = 1) { host_->run_frames(static_cast<std::uint64_t>(frames)); }
  void run_for(double seconds) { host_->run_for(seconds); }
  bool run_until(const std::function<bool()>& done, double timeout) {
    return host_->run_until(done, timeout);
  }
  double now() const { return host_->seconds(); }
  plat::World& world() { return host_->world(); }
  plat::SaveStore& save() { return host_->save(); }

  // A unit "id" at `pos` (facing +z, its arrive point 0.9 in front) with one bar of slots whose items
  // stand at the given world heights.
  struct Unit {
    game::ShelfDataHolder* holder;
    game::ShelfData* bar;
    std::vector<game::SlotData*> slots;
  };
  Unit make_unit(const std::string& id, plat::Vec3 pos, const std::vector<float>& item_heights);
  // Stocks a slot as a fill leaves it: record, price, item model, save keys, and the pool.
  void stock(game::SlotData* slot, const std::string& item, float price, bool into_pool = true);
  // A slot on no unit, with a record (for the choice table).
  game::SlotData* loose_slot(const std::string& item, float price, float tolerance);

  // A customer copied from the template at `pos`; it starts in the next frame.
  game::NPC* customer(plat::Vec3 pos = {0, 0, 0}, bool comingOther = false);
  // A vending machine at `pos` (stand point 1 in front, three side spots), listed with the shop.
  game::VendingMachineData* vending_machine(plat::Vec3 pos, float profit = 2.5f);

  std::vector<std::string> toast_texts() const;
  static std::size_t logged(const std::string& part) { return plat::Log::count_containing(part); }
  // Index of the first log entry containing `part` at or after `from`, or -1.
  static int log_index(const std::string& part, int from = 0);
  void open_store(bool open = true);

  // Catalogue: Cola (tier 1, 1.29 / 2.59), Chips (1, 0.99 / 1.99), Milk (2, 1.49 / 2.99),
  // Wine (3, 6.00 / 9.00), Caviar (4, 20.00 / 30.00).
  static float tolerance(const std::string& item);

  std::unique_ptr<plat::HeadlessHost> host_;
  game::GlobalVariables* hub = nullptr;
  game::ShopVariable* shop = nullptr;
  game::ShopItemGiver* giver = nullptr;
  plat::GameObject* toastPanel = nullptr;
  plat::GameObject* customerTemplate = nullptr;
  std::vector<plat::GameObject*> looks;
  plat::GameObject* exitPoint = nullptr;
  std::vector<plat::GameObject*> waits;

 private:
  void make_customer_template();
  std::vector<std::unique_ptr<plat::AudioClip>> clips_;
};

}  // namespace customerstest
