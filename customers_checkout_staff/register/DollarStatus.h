#pragma once
// A denomination: on each drawer compartment (with the template of the piece it hands out) and on each
// money piece (the same value as its compartment).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

class DollarStatus : public plat::Component {
  PLAT_COMPONENT(DollarStatus)

  float DollarValue = 0.0f;
  plat::Ref<plat::GameObject> moneyType;  // template of the piece a compartment hands out
  bool Coin = false;                      // lands on a small spot (else a big one)
};

}  // namespace game
