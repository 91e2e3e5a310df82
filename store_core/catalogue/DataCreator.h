#pragma once
// The item catalogue: every item the store can sell or order, goods and furniture, as rows in file order.
// It is content data: it sits on the root of the template "data/Catalogue" (assets/templates/data/
// Catalogue.json), which is never copied or started, so its rows can name item and crate templates.
// The hub reaches it as GlobalVariables.itemData.
//
// Every caller finds an item the same way: walk the rows in order and take the first whose ItemNameENG
// equals the identifier exactly (case-sensitive); when none does, the caller goes on without a row.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "store_core/catalogue/ItemClassData.h"

namespace game {

class DataCreator : public plat::Component {
  PLAT_COMPONENT(DataCreator)

  std::vector<ItemClassData> itemDataList;

  // What a lookup for a shelf unit found: a row that fits, no row of that name, or a row whose category
  // the unit does not accept (found, but refused).
  enum class Fit { Fits, NotFound, NotAccepted };

  // The first row whose ItemNameENG is `id`, or nullptr.
  const ItemClassData* find_item(std::string_view id) const;
  // The same lookup, then the row's ItemType tested against the unit's accepted categories.
  Fit find_for_unit(std::string_view id, const std::vector<std::string>& capable,
                    const ItemClassData** row = nullptr) const;
};

}  // namespace game
