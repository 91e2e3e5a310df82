#pragma once
// One slot of a goods box, on the slot object (a direct child of the box). Its item model is the slot
// object's second child; its first child is the point an item rises to when it flies out. Entry 0 of
// ClassList is the record of the item (only ItemID is filled); records are appended, never removed here.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"
#include "store_core/catalogue/ItemClass.h"

namespace game {

class BoxDataHolder;

class SlotListener : public plat::Component {
  PLAT_COMPONENT(SlotListener)

  bool Occupied = false;
  std::vector<ItemClass> ClassList;
  plat::Ref<BoxDataHolder> boxDataHolder;  // run-time: the box on the slot's parent object

  // Deletes this slot's key, the box's UniqueID + this slot object's name, in "slotData.zqs".
  void SaveMyValue();

  void on_start() override;

 private:
  BoxDataHolder* box();
};

}  // namespace game
