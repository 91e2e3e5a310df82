#pragma once
// Puts goods back where customers took them, between frames, so that the shelves of the bench's
// customer day never run empty: a slot emptied by a pick gets the item it held when the day began, its
// model from the catalogue and its record again (the price it kept), the slot's own save, and a place in
// the customers' pool, as a fill gives it.
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace plat {
class World;
}

namespace game {
class SlotData;
}

namespace storebench {

class ShelfRestocker {
 public:
  // Remembers every stocked slot of the store's units and what it holds.
  explicit ShelfRestocker(plat::World& world);

  // Restocks every slot a customer has emptied since the last call; returns how many.
  int restock();
  std::size_t slots() const { return slots_.size(); }
  int restocked() const { return restocked_; }

 private:
  struct Stocked {
    plat::Ref<game::SlotData> slot;
    std::string item;
  };
  std::vector<Stocked> slots_;
  int restocked_ = 0;
};

}  // namespace storebench
