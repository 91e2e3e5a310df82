#pragma once
// The player at the register, for the bench's customer day: it acts between frames, one thing at a
// time and only when the game would take a tap (cashier mode, nothing running), through the props' own
// tap handlers (TapToBlowUp::dispatch, which a tap on the prop reaches after its ray test):
//   - the store opened at the sign (its Interact handler), the player's body put in the register zone
//     (the zone's trigger sets cashier mode, as when the player walks in);
//   - each item laid on the counter scanned, in counter-slot order;
//   - a card: the card tapped, the total typed on the terminal 1.1 s later (the view's glide) and
//     confirmed (InputBank::FinishSet);
//   - cash: the cash tapped (the hand-over), the drawer opened, the change laid out piece by piece from
//     the largest compartment that fits (a piece put back if ever too much lies out), the cash tapped
//     again once the change is within the register's tolerance.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace plat {
class World;
}

namespace game {
class CashRegisterHandler;
class InputBank;
class InteractObject;
class TapToBlowUp;
}  // namespace game

namespace storebench {

class CashierDriver {
 public:
  // Finds the register's parts in the running store; `ready()` tells whether all were there.
  explicit CashierDriver(plat::World& world);
  bool ready() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // The sign's handler (the USE button on the sign): opens the store.
  void open_store();
  // Puts the player's body in the register zone; its trigger enters cashier mode in the next step.
  void go_to_register();
  // One look at the register between two frames, at the game's time `now`.
  void act(double now);

  int scans() const { return scans_; }
  int card_sales() const { return card_sales_; }
  int cash_sales() const { return cash_sales_; }
  int pieces_laid() const { return pieces_; }

 private:
  struct Compartment {
    float value;
    plat::Ref<game::TapToBlowUp> tap;
  };
  bool scan_next();
  void pay_cash(game::TapToBlowUp& cash);

  std::string error_;
  plat::Ref<game::InteractObject> sign_;
  plat::Ref<plat::GameObject> zone_;
  plat::Ref<game::CashRegisterHandler> register_;
  plat::Ref<game::InteractObject> drawer_;
  plat::Ref<game::TapToBlowUp> drawerTap_;
  plat::Ref<game::InputBank> terminal_;
  std::vector<Compartment> compartments_;  // largest value first
  double typeAt_ = -1.0;                   // when to type the total of a card payment under way
  int scans_ = 0, card_sales_ = 0, cash_sales_ = 0, pieces_ = 0;
};

}  // namespace storebench
