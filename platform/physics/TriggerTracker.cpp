#include "platform/physics/TriggerTracker.h"

#include <map>

#include "platform/physics/Collider.h"

namespace plat {

std::vector<TriggerTracker::Event> TriggerTracker::update(const std::vector<Overlap>& now) {
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  std::map<Key, std::size_t> index;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    pairs_[i].seen = false;
    index[{pairs_[i].trigger_serial, pairs_[i].other_serial}] = i;
  }
  std::vector<Pair> fresh;
  for (const Overlap& o : now) {
    const Key k{o.first->serial(), o.second->serial()};
    auto it = index.find(k);
    if (it != index.end()) {
      pairs_[it->second].seen = true;
      continue;
    }
    index[k] = pairs_.size() + fresh.size();  // a repeated overlap in `now` counts once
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
      if (p.trigger && p.other) events.push_back({Kind::Exit, p.trigger, p.other});
    } else {
      kept.push_back(p);
    }
  }
  pairs_ = std::move(kept);
  return events;
}

}  // namespace plat
