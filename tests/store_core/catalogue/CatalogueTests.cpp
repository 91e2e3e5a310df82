// The catalogue: the one shared lookup (first exact match, case-sensitive), the category test of the
// shelf fills, and the catalogue as a template file whose rows name item and crate templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneLoader.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/catalogue/DataCreator.h"
#include "tests/save/TempFolder.h"

namespace storetest {
namespace {

using game::DataCreator;
using game::ItemClassData;
using Fit = DataCreator::Fit;

// Sets only the three fields that these lookups depend on; the rest of the row keeps the defaults
// of ItemClassData.
ItemClassData row(const char* name, const char* type, float price) {
  ItemClassData r;
  r.ItemNameENG = name;
  r.ItemType = type;
  r.DefaultItemPrice = price;
  return r;
}

// Runs every id through both find_item and find_for_unit, so the plain lookup and the shelf's
// category test must agree on which row an id means.
TEST(CatalogueTest, LookupTakesTheFirstExactMatchAndTellsRefusedFromMissing) {
  DataCreator catalogue;
  // The two "Cola" rows differ in type: a lookup that took the last one would return the "Pantry"
  // row, which the shelf below does not accept. The "apple" and "Apple" rows differ only in case
  // and type, so folding the case would show up as a wrong row or a wrong Fit.
  catalogue.itemDataList = {row("Cola", "Beverages", 1.29f), row("apple", "Snacks", 0.5f),
                            row("Apple", "Fridge", 0.6f), row("Cola", "Pantry", 9.0f)};
  const std::vector<std::string> shelf{"Snacks", "Beverages"};
  struct Case {
    const char* id;
    const ItemClassData* row;
    Fit fit;
  };
  // The cases hold pointers into this vector, so no row may be added after this point: a
  // reallocation would leave them dangling.
  const auto& rows = catalogue.itemDataList;
  const Case cases[] = {
      {"Cola", &rows[0], Fit::Fits},          // duplicates: the first row wins
      {"apple", &rows[1], Fit::Fits},         // letter case matters
      {"Apple", &rows[2], Fit::NotAccepted},  // found, but the unit does not take "Fridge"
      {"APPLE", nullptr, Fit::NotFound},
      {"Banana", nullptr, Fit::NotFound},  // e.g. stored before the catalogue changed
      {"", nullptr, Fit::NotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(catalogue.find_item(c.id), c.row);
    // Starts at a row that no case expects, so find_for_unit has to write the pointer on each
    // outcome. NotFound must set it to null, while NotAccepted still hands back the row it found:
    // "Apple" gives &rows[2].
    const ItemClassData* found = &rows[3];
    EXPECT_EQ(catalogue.find_for_unit(c.id, shelf, &found), c.fit);
    EXPECT_EQ(found, c.row);
  }
}

TEST(CatalogueTest, LoadsFromATemplateFileWhoseRowsNameTemplates) {
  // The error count at the end is read as an absolute zero, so entries logged before this test
  // must go first.
  plat::Log::clear();
  TempFolder assets;
  std::filesystem::create_directories(assets.path() / "templates/data");
  std::filesystem::create_directories(assets.path() / "templates/crate");
  std::filesystem::create_directories(assets.path() / "templates/item");
  assets.write("templates/item/Cola.json", R"({ "root": { "name": "Item - Cola" } })");
  assets.write("templates/crate/Fridge.json",
               R"({ "root": { "name": "Crate - Fridge",
                    "components": [ { "type": "BigBoxDataHolder", "myType": "Fridge" } ] } })");
  // Each ModellItem names another template by its path under templates, without the extension:
  // "template:crate/Fridge" is the crate file written above.
  assets.write("templates/data/Catalogue.json", R"({ "root": { "name": "Catalogue", "components": [
      { "type": "DataCreator", "itemDataList": [
        { "ItemNameENG": "Cola", "ItemDescription": "Classic cola can.", "ItemType": "Beverages",
          "DefaultItemPrice": 1.29, "TolerancePrice": 2.59, "Tier": 1,
          "ItemImage": "sprites/items/cola.png", "ModellItem": "template:item/Cola" },
        { "ItemNameENG": "Fridge Unit", "ItemDescription": "Glass-door fridge.", "ItemType": "Furnitures",
          "DefaultItemPrice": 149.99, "TolerancePrice": 0, "Tier": 1,
          "ItemImage": "sprites/furniture/fridge.png", "ModellItem": "template:crate/Fridge" } ] } ] } })");

  plat::Engine engine;
  plat::SceneLoader loader(assets.path());
  plat::SceneErrors errors;
  // Only the catalogue is loaded by name; the item and crate templates have to arrive through the
  // references in its rows.
  plat::GameObject* t = loader.load_template(engine.world(), "data/Catalogue", errors);
  ASSERT_NE(t, nullptr) << errors.joined();
  auto* catalogue = t->get<DataCreator>();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_EQ(catalogue->itemDataList.size(), 2u);
  const ItemClassData* cola = catalogue->find_item("Cola");
  ASSERT_NE(cola, nullptr);
  EXPECT_EQ(cola->ItemType, "Beverages");
  EXPECT_FLOAT_EQ(cola->TolerancePrice, 2.59f);
  EXPECT_EQ(cola->Tier, 1);
  ASSERT_TRUE(cola->ModellItem);
  EXPECT_EQ(cola->ModellItem->name(), "Item - Cola");
  const ItemClassData* fridge = catalogue->find_item("Fridge Unit");
  ASSERT_NE(fridge, nullptr);
  ASSERT_TRUE(fridge->ModellItem);
  // Reads a component field, which shows that the reference leads to a fully built crate template
  // and not just to an object with the right name.
  EXPECT_EQ(fridge->ModellItem->get<game::BigBoxDataHolder>()->myType, "Fridge");
  // Clearing comes before the count, so an error logged while the assets are dropped fails the
  // test too. Nothing from the catalogue is read after this.
  plat::Assets::current().clear();
  EXPECT_EQ(plat::Log::error_count(), 0u);
}

}  // namespace
}  // namespace storetest
