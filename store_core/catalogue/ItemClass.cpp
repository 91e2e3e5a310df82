/*
 * Registers the record's four fields under string names with the reflection system; it holds no
 * logic.
 */
#include "store_core/catalogue/ItemClass.h"

namespace game {

PLAT_REFLECT_STRUCT(ItemClass) {
  t.field("ItemID", &ItemClass::ItemID)
      .field("DefaultPrice", &ItemClass::DefaultPrice)
      .field("TolerancePrice", &ItemClass::TolerancePrice)
      .field("CurrentPrice", &ItemClass::CurrentPrice);
}

}  // namespace game
