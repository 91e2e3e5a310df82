/*
 * Builds one catalogue page by using the template's card as a scratch pad: each matching row
 * overwrites the card, and the copy made right after carries the values off. The hub leads to the
 * catalogue, and nothing is built when either of them or the template's card is missing.
 */
#include "store_core/ordering/OrderItemSpawner.h"

#include <algorithm>
#include <vector>

#include "platform/core/World.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/ItemSpecification.h"

namespace game {

PLAT_REFLECT(OrderItemSpawner) {
  t.field("WhatToSpawn", &OrderItemSpawner::WhatToSpawn).field("ItemPrefab", &OrderItemSpawner::ItemPrefab);
  t.method("SpawnItems", &OrderItemSpawner::SpawnItems);
}

void OrderItemSpawner::on_start() { invoke("SpawnItems", kBuildDelay); }

namespace {
void write(plat::Ref<plat::Text>& label, const std::string& text) {
  if (plat::Text* t = label.get()) t->text = text;
}
}  // namespace

void OrderItemSpawner::SpawnItems() {
  GlobalVariables* hub = GlobalVariables::hub();
  const DataCreator* catalogue = hub ? hub->itemData.get() : nullptr;
  plat::GameObject* tmpl = ItemPrefab.get();
  ItemSpecification* card = tmpl ? tmpl->get<ItemSpecification>() : nullptr;
  if (!catalogue || !card) return;

  // Pointers into the catalogue's own list, so sorting for this page leaves the catalogue order
  // untouched for its other readers.
  std::vector<const ItemClassData*> rows;
  for (const ItemClassData& row : catalogue->itemDataList) rows.push_back(&row);
  // Rows A(2), B(1), C(2) come out as B, A, C: the stable sort keeps A before C.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ItemClassData* a, const ItemClassData* b) { return a->Tier < b->Tier; });

  for (const ItemClassData* row : rows) {
    if (row->ItemType != WhatToSpawn) continue;
    write(card->ItemDescription, row->ItemDescription);
    write(card->ItemName, row->ItemNameENG);
    write(card->ItemPrice,
          std::string("$").append(plat::format_g7(row->DefaultItemPrice)));  // g++ 12: no "$" + temporary
    write(card->ItemType, row->ItemType);
    if (plat::Image* image = card->ItemImage.get()) image->sprite = row->ItemImage;
    card->ItemID = row->ItemNameENG;
    card->price = row->DefaultItemPrice;
    card->Tier = row->Tier;
    card->itemType = row->ItemType;
    // Has to follow the writes above, since a later write to the template would not belong to this
    // row's card.
    plat::GameObject* copy = object().world().instantiate(*tmpl, &object());
    copy->set_name(row->ItemNameENG);
  }
}

}  // namespace game
