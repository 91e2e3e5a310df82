#pragma once
// A register built in code on the headless host (real physics and tweens, recorded sound, an in-memory
// save): the hub and shop state, the queue, three wait spots and three counter slots, the unpack zone and
// the scanner's end point, the register camera, the receipt and total on the screen, the cash register
// with its drawer, a coin and a bill compartment and their landing spots, the card terminal, the zone,
// and instant customers (they stand on their walking target in the frame after it is set, and go
// straight to the register). Every test
// fails on a logged error it did not expect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessHost.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tests/support/LogCheckedTest.h"

namespace plat {
class InputField;
class Text;
}  // namespace plat

namespace game {
class CashRegisterHandler;
class CashierQueue;
class CashierTrigger;
class GlobalVariables;
class InputBank;
class InteractObject;
class NPC;
class RotateMoveCamera;
class ShopVariable;
class SlotData;
}  // namespace game

namespace registertest {

struct Item {
  std::string id;
  float price;
  float defaultPrice;
};

class RegisterWorld : public testsupport::LogCheckedTest {
 protected:
  RegisterWorld();
  ~RegisterWorld() override;

  void step(int frames = 1) { host_->run_frames(static_cast<std::uint64_t>(frames)); }
  void run_for(double seconds) { host_->run_for(seconds); }
  bool run_until(const std::function<bool()>& done, double timeout = 10.0) {
    return host_->run_until(done, timeout);
  }
  plat::World& world() { return host_->world(); }

  // A customer at `pos` with these items in its basket, starting WaitAtMain (after its own start).
  game::NPC* customer(const std::vector<Item>& items, plat::Vec3 pos = {3, 0, 0});
  // The player (or another collider) entering the zone.
  void player_enters();
  void something_enters();
  // A tap whose ray runs straight down onto the object's position.
  void tap(plat::GameObject& target);
  // The served customer's items on the counter, scanned one after another.
  void scan_all();
  // Types the amount on the terminal and confirms.
  void confirm(const std::string& typed);

  std::vector<std::string> toast_texts() const;
  static std::size_t logged(const std::string& part) { return plat::Log::count_containing(part); }
  double now() const { return host_->seconds(); }

  std::unique_ptr<plat::HeadlessHost> host_;
  game::GlobalVariables* hub = nullptr;
  game::ShopVariable* shop = nullptr;
  game::CashierQueue* queue = nullptr;
  game::CashierTrigger* zone = nullptr;
  game::CashRegisterHandler* reg = nullptr;
  game::InputBank* terminal = nullptr;
  game::RotateMoveCamera* look = nullptr;
  plat::InputField* terminalField = nullptr;
  plat::Text* totalLabel = nullptr;
  plat::Text* changeLabel = nullptr;
  plat::GameObject* toastPanel = nullptr;
  plat::GameObject* receipt = nullptr;
  plat::GameObject* drawer = nullptr;
  plat::GameObject* coinBox = nullptr;  // 0.25 coins
  plat::GameObject* billBox = nullptr;  // 5 bills
  plat::GameObject* playerBody = nullptr;
  plat::GameObject* playerRig = nullptr;
  plat::GameObject* cashierView = nullptr;
  plat::GameObject* leave = nullptr;
  plat::GameObject* leavePoint = nullptr;
  plat::GameObject* exitPoint = nullptr;
  plat::GameObject* unpackZone = nullptr;
  std::vector<plat::GameObject*> waits;
  std::vector<plat::GameObject*> counter;

 private:
  std::vector<std::unique_ptr<plat::AudioClip>> clips_;
};

}  // namespace registertest
