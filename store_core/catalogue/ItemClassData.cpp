/*
 * Registers the catalogue row's fields under the names by which reflection addresses them; each
 * name has to stay in step with the data that uses it.
 */
#include "store_core/catalogue/ItemClassData.h"

namespace game {

PLAT_REFLECT_STRUCT(ItemClassData) {
  t.field("ItemNameENG", &ItemClassData::ItemNameENG)
      .field("ItemDescription", &ItemClassData::ItemDescription)
      .field("ItemType", &ItemClassData::ItemType)
      .field("DefaultItemPrice", &ItemClassData::DefaultItemPrice)
      .field("TolerancePrice", &ItemClassData::TolerancePrice)
      .field("Tier", &ItemClassData::Tier)
      .field("ItemImage", &ItemClassData::ItemImage)
      .field("ModellItem", &ItemClassData::ModellItem);
}

}  // namespace game
