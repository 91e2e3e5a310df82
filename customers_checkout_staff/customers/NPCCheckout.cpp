// The customer's checkout routines: the register queue with the pack-out and the payment props, and
// the side cashier. Until the register and the side cashier are built, a customer with its goods stands
// in line at the first register wait spot no other customer holds (iAmWaiting, currentWait), with its
// basket, and counts as shopping; a customer sent to a side cashier queues at the register instead.
#include <string>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/register/CashierQueue.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavAgent.h"
#include "store_core/hub/ShopVariable.h"

namespace game {

bool NPC::register_busy() const {
  const ShopVariable* shop = ShopVariable::shop();
  const CashierQueue* queue = shop ? shop->cashierQueue.as<CashierQueue>().get() : nullptr;
  return queue && queue->customerInProgress;
}

plat::Routine NPC::WaitAtMain() {
  const ShopVariable* shop = ShopVariable::shop();
  plat::GameObject* spot = nullptr;
  if (shop) {
    const std::vector<NPC*> others = object().world().find_objects_of_type<NPC>();
    for (const plat::Ref<plat::GameObject>& w : shop->WaitCheckOut) {
      bool taken = !w;
      for (const NPC* n : others) taken = taken || (n != this && n->currentWait == w);
      if (!taken) {
        spot = w.get();
        break;
      }
    }
  }
  currentWait = spot;
  actualTarget = spot;
  iAmWaiting = true;
  walk_to(spot);
  plat::Log::info(label() +
                  (spot ? " queues at the register (" + spot->name() + ") with "
                        : " finds no free wait spot at the register; it waits with ") +
                  std::to_string(myBasketItems.size()) + " items");
  co_return;
}

void NPC::ContinueToPackOut() { start(Continue()); }
void NPC::ShowCard() { start(ShowMyCard()); }
void NPC::ShowCash() { start(ShowMyCash()); }

plat::Routine NPC::Continue() {
  plat::Log::info(label() + ": unpacking at the register is not built yet");
  co_return;
}

plat::Routine NPC::ShowMyCard() {
  plat::Log::info(label() + ": paying by card is not built yet");
  co_return;
}

plat::Routine NPC::ShowMyCash() {
  plat::Log::info(label() + ": paying in cash is not built yet");
  co_return;
}

plat::Routine NPC::FindSide() {
  plat::Log::info(label() + ": side cashiers are not built yet; it queues at the register");
  start(WaitAtMain());
  co_return;
}

plat::Routine NPC::ContinueEmployee() {
  plat::Log::info(label() + ": the side cashier's checkout is not built yet");
  co_return;
}

plat::Routine NPC::KillCashier() {
  plat::Log::info(label() + ": leaving a side cashier is not built yet");
  co_return;
}

}  // namespace game
