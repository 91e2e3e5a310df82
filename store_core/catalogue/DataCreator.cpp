/*
 * Looks items up by a linear walk over the catalogue rows; the shelf-unit lookup builds on the
 * plain one and adds the category test.
 */
#include "store_core/catalogue/DataCreator.h"

#include <algorithm>

namespace game {

PLAT_REFLECT(DataCreator) { t.field("itemDataList", &DataCreator::itemDataList); }

const ItemClassData* DataCreator::find_item(std::string_view id) const {
  for (const ItemClassData& row : itemDataList)
    if (row.ItemNameENG == id) return &row;
  return nullptr;
}

DataCreator::Fit DataCreator::find_for_unit(std::string_view id, const std::vector<std::string>& capable,
                                            const ItemClassData** row) const {
  const ItemClassData* found = find_item(id);
  // Written before either refusal, so a NotAccepted caller still gets the row, while NotFound
  // hands back nullptr.
  if (row) *row = found;
  if (!found) return Fit::NotFound;
  const bool accepted = std::find(capable.begin(), capable.end(), found->ItemType) != capable.end();
  return accepted ? Fit::Fits : Fit::NotAccepted;
}

}  // namespace game
