#include "customers_checkout_staff/register/CashierQueue.h"

#include "customers_checkout_staff/customers/NPC.h"
#include "store_core/hub/ShopVariable.h"

namespace game {

PLAT_REFLECT(CashierQueue) { t.method("CheckQueue", &CashierQueue::CheckQueue); }

CashierQueue* CashierQueue::current() {
  ShopVariable* shop = ShopVariable::shop();
  return shop ? shop->cashierQueue.as<CashierQueue>().get() : nullptr;
}

void CashierQueue::on_create() {
  // Every day starts with a free register and an empty queue.
  NPC_QUEUE.clear();
  currentNPC = {};
  customerInProgress = false;
}

void CashierQueue::CheckQueue() {
  if (customerInProgress) return;
  customerInProgress = true;
  for (const plat::Ref<NPC>& entry : NPC_QUEUE) {
    NPC* npc = entry.get();
    if (!npc || !npc->iAmWaiting) continue;
    currentNPC = entry;
    npc->ContinueToPackOut();
    return;
  }
  // Nobody to serve: the register stays free, so the next arrival or zone entry can take it.
  customerInProgress = false;
}

}  // namespace game
