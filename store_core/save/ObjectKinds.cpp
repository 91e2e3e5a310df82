/*
 * Maps stored kind strings to template positions by exact match, so the order of each array must
 * follow the template list it indexes.
 */
#include "store_core/save/ObjectKinds.h"

#include <array>

namespace game {

int ObjectKinds::crate_index(std::string_view kind) {
  // The position is the result: "Fridge" gives 1 here but 2 in fixture_index, so the arrays cannot
  // be merged.
  static constexpr std::array<std::string_view, 6> kCrates{kShelfSingleCrate, kFridge,         kFreezer,
                                                           kSideCashier,      kVendingMachine, kRestocker};
  for (std::size_t i = 0; i < kCrates.size(); ++i)
    if (kCrates[i] == kind) return static_cast<int>(i);
  return -1;
}

int ObjectKinds::fixture_index(std::string_view kind) {
  static constexpr std::array<std::string_view, 6> kFixtures{kShelfSingle, kShelving,    kFridge,
                                                             kFreezer,     kSideCashier, kVendingMachine};
  for (std::size_t i = 0; i < kFixtures.size(); ++i)
    if (kFixtures[i] == kind) return static_cast<int>(i);
  // "Restocker" also ends here, which is why restore_fixture handles it before calling.
  return -1;
}

bool ObjectKinds::is_shelf_unit(std::string_view kind) {
  return kind == kShelfSingle || kind == kShelving || kind == kFridge || kind == kFreezer;
}

}  // namespace game
