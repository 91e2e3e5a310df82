#pragma once
// Internal: the trigger pairs of the last step, and the enter/stay/exit events that a new set of
// overlaps makes. Events come in the order the pairs began; new pairs in the order given.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace plat {

class Collider;

class TriggerTracker {
 public:
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    Ref<Collider> trigger;
    Ref<Collider> other;
  };
  using Overlap = std::pair<Collider*, Collider*>;  // (trigger, other)

  std::vector<Event> update(const std::vector<Overlap>& now);
  // Exits for every pair of a collider that is going away, and forgets them.
  std::vector<Event> remove(const Collider& c);
  void clear() { pairs_.clear(); }
  std::size_t pair_count() const { return pairs_.size(); }

 private:
  struct Pair {
    Ref<Collider> trigger;
    Ref<Collider> other;
    std::uint64_t trigger_serial = 0;
    std::uint64_t other_serial = 0;
    bool seen = false;
  };
  using Key = std::pair<std::uint64_t, std::uint64_t>;  // (trigger serial, other serial)
  std::vector<Pair> pairs_;                             // oldest first
  std::vector<std::pair<Key, std::size_t>> index_;      // kept between steps for its room
};

}  // namespace plat
