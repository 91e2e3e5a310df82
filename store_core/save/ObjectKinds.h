#pragma once
// The object-type keys stored under U + "myType", and the template each selects in the restore's arrays:
//
//   kind                 crate (SaveGameData.BigBox)   fixture or employee (SaveGameData.PrefabObjects)
//   "Shelf-Single"       0                             -
//   "Fridge"             1                             2
//   "Freezer"            2                             3
//   "SideCashier"        3                             4
//   "VendingMachine04"   4                             5
//   "Restocker"          5                             the first further entry (6 on) carrying StockerAI
//   "Shelf - Single"     -                             0
//   "Shelving - Prefab"  -                             1
//
// "Shelf-Single" (a crate, no blanks) and "Shelf - Single" (a placed shelf) are different kinds.
#include <string_view>

namespace game {

struct ObjectKinds {
  static constexpr std::string_view kShelfSingleCrate = "Shelf-Single";
  static constexpr std::string_view kShelfSingle = "Shelf - Single";
  static constexpr std::string_view kShelving = "Shelving - Prefab";
  static constexpr std::string_view kFridge = "Fridge";
  static constexpr std::string_view kFreezer = "Freezer";
  static constexpr std::string_view kSideCashier = "SideCashier";
  static constexpr std::string_view kVendingMachine = "VendingMachine04";
  static constexpr std::string_view kRestocker = "Restocker";

  // The first PrefabObjects entry that may hold the restocker's template.
  static constexpr int kFirstFurtherPrefab = 6;

  // Index into BigBox for a crate kind; -1 when the kind has no crate.
  static int crate_index(std::string_view kind);
  // Index into PrefabObjects for a fixture or employee kind; -1 for "Restocker" (found by its component)
  // and for a kind that names no fixture.
  static int fixture_index(std::string_view kind);
  // The four shelf-unit kinds (their template carries ShelfDataHolder).
  static bool is_shelf_unit(std::string_view kind);
};

}  // namespace game
