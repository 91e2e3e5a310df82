/*
 * Compares a step's overlaps with the pairs kept from before and turns the differences into Enter,
 * Stay and Exit events. Both update and remove rebuild pairs_, so a pair that has had its Exit is
 * forgotten and would begin again with Enter. Pairs are matched by collider serials, not by
 * address.
 */
#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/physics/Collider.h"

namespace plat {

std::vector<TriggerTracker::Event> TriggerTracker::update(const std::vector<Overlap>& now) {
  // The pairs by key, sorted, so that each overlap finds its pair without a tree built every step.
  index_.clear();
  // The index stores positions in pairs_, so pairs_ must keep its order and size until the
  // matching below is done.
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    pairs_[i].seen = false;
    index_.emplace_back(Key{pairs_[i].trigger_serial, pairs_[i].other_serial}, i);
  }
  std::sort(index_.begin(), index_.end());
  std::vector<Pair> fresh;
  for (const Overlap& o : now) {
    const Key k{o.first->serial(), o.second->serial()};
    auto it =
        std::lower_bound(index_.begin(), index_.end(), k,
                         [](const std::pair<Key, std::size_t>& e, const Key& key) { return e.first < key; });
    // lower_bound gives the first key not less than k, which may belong to another pair, hence the
    // equality test.
    if (it != index_.end() && it->first == k) {
      pairs_[it->second].seen = true;
      continue;
    }
    // A repeated overlap in `now` counts once.
    const auto same = [&k](const Pair& p) {
      return p.trigger_serial == k.first && p.other_serial == k.second;
    };
    // New pairs are not in index_, so a repeat has to be looked for here.
    if (std::any_of(fresh.begin(), fresh.end(), same)) continue;
    fresh.push_back(Pair{Ref<Collider>(o.first), Ref<Collider>(o.second), k.first, k.second, true});
  }
  std::vector<Event> events;
  std::vector<Pair> kept;
  for (Pair& p : pairs_) {
    if (!p.trigger || !p.other) continue;  // gone without notice (cannot be told any more)
    if (p.seen) {
      events.push_back({Kind::Stay, p.trigger, p.other});
      kept.push_back(p);
    } else {
      events.push_back({Kind::Exit, p.trigger, p.other});
    }
  }
  for (Pair& p : fresh) {
    events.push_back({Kind::Enter, p.trigger, p.other});
    kept.push_back(p);
  }
  pairs_ = std::move(kept);
  return events;
}

std::vector<TriggerTracker::Event> TriggerTracker::remove(const Collider& c) {
  std::vector<Event> events;
  std::vector<Pair> kept;
  for (Pair& p : pairs_) {
    if (p.trigger.get() == &c || p.other.get() == &c) {
      // If the partner is already gone, the pair is dropped without an event.
      if (p.trigger && p.other) events.push_back({Kind::Exit, p.trigger, p.other});
    } else {
      kept.push_back(p);
    }
  }
  pairs_ = std::move(kept);
  return events;
}

}  // namespace plat
