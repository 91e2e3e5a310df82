#pragma once
// What the store core asks of every placed fixture and employee: shelf units and vending machines here,
// side cashiers and restockers in the layer above, which implement it on their own components. The
// restore finds a saved kind's template and gives it the saved identity through it; the aim binds the
// Move and Destroy context buttons to it.
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace game {

class PlacedFixture : public plat::Component {
 public:
  // True when a saved kind ("Shelf-Single", "SideCashier", "Restocker", ...) selects this component.
  virtual bool is_kind(std::string_view kind) const = 0;
  // The saved identifier (UniqueID).
  virtual const std::string& fixture_id() const = 0;
  // Written onto a template before each copy, so that the copy is born with it: the identifier, and
  // whether it is placed new (false when restored).
  virtual void set_identity(const std::string& id, bool placed_new) = 0;
  // The Move and Destroy context buttons.
  virtual void move_fixture() = 0;
  virtual void destroy_fixture() = 0;
  // Build mode, after a confirmed move: stores the new pose (U + "pos", U + "rot"). A kind that does
  // not store its pose yet keeps this default and is restored where it stood before the move.
  virtual void save_fixture_pose() {}
};

}  // namespace game
