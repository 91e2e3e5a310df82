#pragma once
// One row of the item catalogue. `ItemNameENG` is the item's identifier everywhere (saves, cards, boxes).
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

struct ItemClassData {
  PLAT_STRUCT(ItemClassData)
  std::string ItemNameENG;
  std::string ItemDescription;
  std::string ItemType;  // the category; "Furnitures" rows are crates
  float DefaultItemPrice = 0.0f;
  float TolerancePrice = 0.0f;
  int Tier = 0;
  std::string ItemImage;                   // sprite name
  plat::Ref<plat::GameObject> ModellItem;  // template: the item model, or the crate for "Furnitures"
};

}  // namespace game
