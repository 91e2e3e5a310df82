#pragma once
// One hand tool of the tool selector: its name ("Eraser"), the animator of its model, the state that
// plays when the tool acts, and the model in the hand. Rows are scene data.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Animator;
}

namespace game {

struct InventoryClass {
  PLAT_STRUCT(InventoryClass)
  std::string InventoryName;
  plat::Ref<plat::Animator> ItemAnimator;
  std::string ActionClip;
  plat::Ref<plat::GameObject> InventoryItem;
};

}  // namespace game
