#pragma once
// One catalogue page: 0.2 s after it first shows, it lists every catalogue row of its category
// (`WhatToSpawn`), sorted by tier (rows of one tier keep their catalogue order), as copies of the card
// template under its own object. Each row's values are written onto the template's card before the copy
// is made, so the copy is born with them; each copy is named after its item. Built once per scene.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

class OrderItemSpawner : public plat::Component {
  PLAT_COMPONENT(OrderItemSpawner)

  static constexpr float kBuildDelay = 0.2f;

  std::string WhatToSpawn;                 // scene: the category
  plat::Ref<plat::GameObject> ItemPrefab;  // scene: the card template (carries an ItemSpecification)

  void SpawnItems();

  void on_start() override;
};

}  // namespace game
