/*
 * Keeps one process-wide list per kind, sorted by component serial, so that a component is found
 * by binary search and readers meet the entries in serial order.
 */
#include "platform/render/RenderRegistry.h"

#include <algorithm>
#include <array>

namespace plat {
namespace {

std::vector<RenderRegistry::Entry>& entries(RenderRegistry::Kind k) {
  // Indexed by the value of Kind, so a new kind needs a larger array.
  static std::array<std::vector<RenderRegistry::Entry>, 3> lists;
  return lists[static_cast<std::size_t>(k)];
}

struct BySerial {
  bool operator()(const RenderRegistry::Entry& e, std::uint64_t s) const { return e.serial < s; }
  bool operator()(std::uint64_t s, const RenderRegistry::Entry& e) const { return s < e.serial; }
};

// The entry of `c` (serials are counted per world, so two worlds may share one).
std::vector<RenderRegistry::Entry>::iterator find(std::vector<RenderRegistry::Entry>& v, const Component& c) {
  auto [from, to] = std::equal_range(v.begin(), v.end(), c.serial(), BySerial{});
  for (auto it = from; it != to; ++it)
    if (it->component.get() == &c) return it;
  return v.end();
}

}  // namespace

void RenderRegistry::add(Kind k, Component& c) {
  auto& v = entries(k);
  if (find(v, c) != v.end()) return;
  // A component enabled again returns to its old place: with serials 3 and 9 listed, 5 goes
  // between them. Among equal serials the newcomer goes last.
  v.insert(std::upper_bound(v.begin(), v.end(), c.serial(), BySerial{}),
           Entry{c.serial(), Ref<Component>(&c)});
}

void RenderRegistry::remove(Kind k, Component& c) {
  auto& v = entries(k);
  if (auto at = find(v, c); at != v.end()) v.erase(at);
}

const std::vector<RenderRegistry::Entry>& RenderRegistry::list(Kind k) { return entries(k); }

}  // namespace plat
