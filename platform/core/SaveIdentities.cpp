/*
 * Keeps one replaceable callback in a function-local static and runs it afresh for every listing
 * or lookup, so nothing found is remembered between calls.
 */
#include "platform/core/SaveIdentities.h"

namespace plat {
namespace {
SaveIdentities::Lister& lister() {
  static SaveIdentities::Lister l;
  return l;
}
}  // namespace

void SaveIdentities::set_lister(Lister l) { lister() = std::move(l); }

std::vector<IdentifiedObject> SaveIdentities::list(const World& world) {
  return lister() ? lister()(world) : std::vector<IdentifiedObject>{};
}

GameObject* SaveIdentities::find(const World& world, std::string_view id) {
  for (const auto& o : list(world))
    if (o.id == id) return o.object;
  return nullptr;
}

}  // namespace plat
