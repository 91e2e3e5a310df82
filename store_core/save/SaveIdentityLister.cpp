/*
 * Collects the boxes, crates and fixtures of a world that carry an identifier into one list, and
 * registers that collecting function with the engine during static initialisation.
 */
#include "store_core/save/SaveIdentityLister.h"

#include "platform/core/GameObject.h"
#include "platform/core/SaveIdentities.h"
#include "platform/core/World.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/build/PlacedFixture.h"

namespace game {
namespace {

void add(std::vector<plat::IdentifiedObject>& out, const std::string& id, const plat::Component& c) {
  // An object without an identifier is left out; the entry points at the live object and does not
  // own it.
  if (!id.empty()) out.push_back({id, std::string(c.type_name()), &c.object()});
}

std::vector<plat::IdentifiedObject> list(const plat::World& world) {
  std::vector<plat::IdentifiedObject> out;
  for (BoxDataHolder* b : world.find_objects_of_type<BoxDataHolder>(true)) add(out, b->UniqueID, *b);
  for (BigBoxDataHolder* b : world.find_objects_of_type<BigBoxDataHolder>(true)) add(out, b->UniqueID, *b);
  // Shelf units, vending machines and both kinds of employee.
  for (PlacedFixture* f : world.find_objects_of_type<PlacedFixture>(true)) add(out, f->fixture_id(), *f);
  return out;
}

// The comma expression runs install for its effect and yields true, giving the call a
// namespace-scope initialiser to run from.
const bool installed = (SaveIdentityLister::install(), true);

}  // namespace

void SaveIdentityLister::install() { plat::SaveIdentities::set_lister(&list); }

}  // namespace game
