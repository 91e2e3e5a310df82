#pragma once
// The register queue (ShopVariable.cashierQueue): the customers that reached their wait spot while the
// register was free, in joining order, and the one being served. CheckQueue takes the register and calls
// the first waiting customer to the counter; the sale settlement gives it back.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

class NPC;

class CashierQueue : public plat::Component {
  PLAT_COMPONENT(CashierQueue)

  std::vector<plat::Ref<NPC>> NPC_QUEUE;  // an entry stays until its sale is settled
  plat::Ref<NPC> currentNPC;              // the customer being served
  bool customerInProgress = false;        // the register is serving a customer

  // The queue of the running scene, or nullptr.
  static CashierQueue* current();

  void CheckQueue();

  void on_create() override;
};

}  // namespace game
