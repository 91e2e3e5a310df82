#pragma once
// Stand-ins for the layer above, for the store core's own tests: a placed employee (a side cashier or a
// restocker, by `kind`) and a prop. They count the calls the store core makes on them.
#include <string>
#include <string_view>

#include "platform/core/TypeInfo.h"
#include "store_core/build/PlacedFixture.h"
#include "store_core/player/Interactable.h"
#include "store_core/shelves/RestockerFill.h"

namespace storetest {

class StandInEmployee : public game::PlacedFixture, public game::RestockerFill {
  PLAT_COMPONENT(StandInEmployee)

  std::string kind;  // "SideCashier" or "Restocker"
  std::string UniqueID;
  bool Instiated = false;
  int moves = 0;
  int destroys = 0;
  int handOffs = 0;  // fills that ended with this restocker's box

  bool is_kind(std::string_view k) const override { return k == kind; }
  const std::string& fixture_id() const override { return UniqueID; }
  void set_identity(const std::string& id, bool placed_new) override {
    UniqueID = id;
    Instiated = placed_new;
  }
  void move_fixture() override { ++moves; }
  void destroy_fixture() override { ++destroys; }
  void CheckOurBox() override { ++handOffs; }
};

class StandInProp : public game::Interactable {
  PLAT_COMPONENT(StandInProp)

  bool NoDetect = false;
  int uses = 0;

  bool hidden_from_aim() const override { return NoDetect; }
  void Interact() override { ++uses; }
};

}  // namespace storetest
