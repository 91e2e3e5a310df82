/*
 * Builds the save folder the store-visit tests start from, and reads such a folder back for
 * comparison. One fixed table of stocked slots drives the writing, and the tests check against the
 * same rows afterwards. Writing goes through a store on the SQLite backend, while reading opens
 * the backend directly and flattens three save files into one list.
 */
#include "tests/customers_checkout_staff/customers/VisitSave.h"

#include <cstring>
#include <limits>
#include <memory>

#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "store_core/save/SaveKeys.h"

namespace customerstest {

bool VisitSave::Stocked::never_taken() const {
  // The negated >= catches NaN as well as -2.0, because every comparison with NaN is false. The
  // chocolate at 3.10 still gives false here: this check knows nothing of tolerances.
  return !(price >= 0.0f) || std::string(item) == "Discontinued Soda";
}

const std::vector<VisitSave::Stocked>& VisitSave::goods() {
  // Tolerances: Potato Chips 3.29, Chocolate Bar 2.59, Spaghetti 2.49, Baked Beans 2.29, Corn Flakes 4.79.
  static const std::vector<Stocked> g = {
      {"Bar01_S01", "Potato Chips", 1.79f},
      {"Bar01_S02", "Potato Chips", 1.79f},
      {"Bar01_S03", "Potato Chips", 3.29f},
      {"Bar01_S04", "Chocolate Bar", 3.10f},  // over its tolerance
      {"Bar02_S01", "Spaghetti", 1.19f},
      {"Bar02_S02", "Spaghetti", 1.19f},
      {"Bar03_S01", "Baked Beans", 1.50f},
      {"Bar04_S01", "Corn Flakes", 3.29f},
      {"Bar04_S02", "Corn Flakes", 4.00f},
      // From an old or damaged save: an item the catalogue no longer has, a price that is not a number,
      // a negative price. Customers never take them.
      {"Bar03_S02", "Discontinued Soda", 1.00f},
      {"Bar03_S03", "Baked Beans", std::numeric_limits<float>::quiet_NaN()},
      {"Bar03_S04", "Baked Beans", -2.0f},
  };
  return g;
}

void VisitSave::prepare(const std::filesystem::path& folder) {
  plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(folder));
  const std::string_view shelf = game::SaveKeys::kShelfSlotFile;
  store.save("Tutorial", false);
  store.save("Balance", 500.0f);
  store.save("shelfData", std::vector<std::string>{kUnit, kBlock});
  store.save(std::string(kUnit) + "myType", std::string("Shelving - Prefab"));
  store.save(std::string(kUnit) + "pos", kUnitPos);
  store.save(std::string(kUnit) + "rot", plat::identity_quat());
  store.save(std::string(kBlock) + "myType", std::string("Shelf - Single"));
  store.save(std::string(kBlock) + "pos", kBlockPos);
  store.save(std::string(kBlock) + "rot", plat::identity_quat());
  for (const Stocked& g : goods()) {
    // The first row becomes "unit-0001Bar01_S01" = "Potato Chips" and
    // "unit-0001Bar01_S01_currentPrice" = 1.79, so an item can go while its price stays.
    store.save(std::string(kUnit) + g.slot, std::string(g.item), shelf);
    store.save(std::string(kUnit) + g.slot + "_currentPrice", g.price, shelf);
  }
}

bool VisitSave::same(const plat::SaveValue& a, const plat::SaveValue& b) {
  // Bytes are compared because NaN == NaN is false, and a saved NaN price would make a folder
  // differ from itself. This also tells 0.0 from -0.0.
  if (const float* x = std::get_if<float>(&a))
    if (const float* y = std::get_if<float>(&b)) return std::memcmp(x, y, sizeof(float)) == 0;
  return a == b;
}

bool VisitSave::same(const Contents& a, const Contents& b) {
  if (a.size() != b.size()) return false;
  // Entries are matched by position, so the same entries in another order count as different.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].first != b[i].first || !same(a[i].second, b[i].second)) return false;
  return true;
}

VisitSave::Contents VisitSave::contents(const std::filesystem::path& folder) {
  // Read-only: what is on the disk, without taking the folder from a game that has it open.
  plat::SqliteSaveBackend backend(folder, plat::SqliteSaveBackend::Options{.read_only = true});
  const plat::SaveLoad loaded = backend.load();
  Contents all;
  // The fixed order of names decides the order of the list, whatever order the files load in. The
  // "file:" prefix keeps equal keys of two files apart, and lets a caller pick out shelf entries.
  for (std::string_view f :
       {game::SaveKeys::kDefaultFile, game::SaveKeys::kShelfSlotFile, game::SaveKeys::kSlotDataFile})
    for (const plat::SaveFileData& file : loaded.files)
      if (file.name == f)
        for (const auto& e : file.entries) all.emplace_back(std::string(f) + ":" + e.key, e.value);
  return all;
}

}  // namespace customerstest
