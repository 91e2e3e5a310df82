#pragma once
// On every customer template: keeps one of its looks. When the customer starts, one variant of npcList,
// chosen uniformly, is shown and every other one is destroyed; an empty list does nothing.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

class npcChooser : public plat::Component {
  PLAT_COMPONENT(npcChooser)
  std::vector<plat::Ref<plat::GameObject>> npcList;  // scene: the appearance variants

  void on_start() override;
};

}  // namespace game
