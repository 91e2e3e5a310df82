/*
 * Supplies the platform's SaveIdentities with a function that lists the scene objects carrying a
 * saved UniqueID, grouped by component type in a fixed order.
 */
#include "store_core/SaveIdentityLister.h"

#include "platform/core/GameObject.h"
#include "platform/core/SaveIdentities.h"
#include "platform/core/World.h"
#include "store_core/BigBoxDataHolder.h"
#include "store_core/BoxDataHolder.h"
#include "store_core/ShelfDataHolder.h"
#include "store_core/SideCashier.h"
#include "store_core/StockerAI.h"
#include "store_core/VendingMachineData.h"

namespace game {
namespace {

template <class T>
void add_all(const plat::World& world, std::vector<plat::IdentifiedObject>& out) {
  // Objects without an id are skipped, but duplicate ids are kept. The entries hold plain object
  // pointers, valid only while those objects live.
  for (T* c : world.find_objects_of_type<T>(true))
    if (!c->UniqueID.empty()) out.push_back({c->UniqueID, std::string(T::type_name), &c->object()});
}

std::vector<plat::IdentifiedObject> list(const plat::World& world) {
  std::vector<plat::IdentifiedObject> out;
  add_all<BoxDataHolder>(world, out);
  add_all<BigBoxDataHolder>(world, out);
  add_all<ShelfDataHolder>(world, out);
  add_all<VendingMachineData>(world, out);
  add_all<StockerAI>(world, out);
  add_all<SideCashier>(world, out);
  return out;
}

// Initialising this constant is what runs install(); the comma expression only supplies its value.
const bool installed = (SaveIdentityLister::install(), true);

}  // namespace

void SaveIdentityLister::install() { plat::SaveIdentities::set_lister(&list); }

}  // namespace game
