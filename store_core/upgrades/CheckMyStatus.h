#pragma once
// One upgrade card of the computer: "Expand" (the first expansion; buying it also offers the second),
// "ExpandLV2" (the second, which changes nothing while the first is not owned) or "CanColor" (painting
// the shop). The card shows Buy or Owned from the flags when it starts; buying needs a balance of at
// least the price, sets and stores the flag, charges the price and, for an expansion, hides its wall.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

class CheckMyStatus : public plat::Component {
  PLAT_COMPONENT(CheckMyStatus)

  static constexpr int kBoughtSound = 8;
  static constexpr const char* kNoMoney = "没有足够的资金!";
  static constexpr const char* kUnlocked = "ITEM UNLOCKED!";
  static constexpr const char* kExpand = "Expand";
  static constexpr const char* kExpandLV2 = "ExpandLV2";
  static constexpr const char* kCanColor = "CanColor";

  plat::Ref<plat::GameObject> Unlocked;  // scene: the card's owned state
  plat::Ref<plat::GameObject> Buy;       // scene: its buy button
  plat::Ref<plat::GameObject> lv2Buy;    // scene ("Expand" only): the second expansion's buy button
  std::string checkWhat;                 // scene
  float myPrice = 0.0f;                  // scene

  void CheckStatus();
  void TryBuy();

  void on_start() override;

 private:
  void owned(bool yes);
};

}  // namespace game
