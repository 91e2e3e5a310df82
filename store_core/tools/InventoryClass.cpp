/*
 * Registers the fields of a tool row by name, so that the selector's rows can come from scene
 * data.
 */
#include "store_core/tools/InventoryClass.h"

#include "platform/anim/Animator.h"

namespace game {

PLAT_REFLECT_STRUCT(InventoryClass) {
  t.field("InventoryName", &InventoryClass::InventoryName)
      .field("ItemAnimator", &InventoryClass::ItemAnimator)
      .field("ActionClip", &InventoryClass::ActionClip)
      .field("InventoryItem", &InventoryClass::InventoryItem);
}

}  // namespace game
