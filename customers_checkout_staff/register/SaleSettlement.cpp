/*
 * Closes a sale for both cash and card in one fixed sequence, then checks whether the day can end.
 * The served customer comes from the queue and the amount from the class-wide total, and both are
 * reset on the way. The customer is paid for, counted and sent off before the register is released
 * to the next one. Cash and card differ only in the branches on `cash`. The end-of-day check runs
 * later, as a routine on the component that asked for the settlement.
 */
#include "customers_checkout_staff/register/SaleSettlement.h"

#include <string>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/register/BasketTotalPrice.h"
#include "customers_checkout_staff/register/CashRegisterHandler.h"
#include "customers_checkout_staff/register/CashierQueue.h"
#include "customers_checkout_staff/register/CashierTrigger.h"
#include "customers_checkout_staff/register/InputBank.h"
#include "customers_checkout_staff/register/Occupy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/InputField.h"
#include "store_core/day/DailyStats.h"
#include "store_core/day/XPFill.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/SlotData.h"

namespace game {

namespace {

// The camera's local position and Euler angles at the register, the target of the move back after
// a card sale.
const plat::Vec3 kRegisterPos{0.598f, 1.17f, 0.084f};
const plat::Vec3 kRegisterRot{15.533f, -83.275f, -0.28f};

// Dead references are skipped, and the list is cleared so that it keeps none to the destroyed
// objects.
void destroy_items(std::vector<plat::Ref<plat::GameObject>>& items) {
  for (const plat::Ref<plat::GameObject>& item : items)
    if (plat::GameObject* g = item.get()) plat::destroy(g);
  items.clear();
}

}  // namespace

void SaleSettlement::settle(Payment payment, plat::Component& settler) {
  const bool cash = payment == Payment::Cash;
  GlobalVariables* hub = GlobalVariables::hub();
  ShopVariable* shop = ShopVariable::shop();
  CashierQueue* queue = CashierQueue::current();
  NPC* npc = queue ? queue->currentNPC.get() : nullptr;
  // Checked before anything changes, so a refused settlement leaves the money, basket and queue as
  // they were. A missing register or terminal does not stop the sale; only its own steps are
  // skipped.
  if (!hub || !shop || !npc) {
    plat::Log::info("sale settlement: no customer is being served; nothing is settled");
    return;
  }
  CashRegisterHandler* reg = CashRegisterHandler::current();
  InputBank* terminal = cash ? nullptr : dynamic_cast<InputBank*>(&settler);
  // Copied now because step 13 zeroes the shared total; the toast and the balance use this copy.
  const float total = BasketTotalPrice::Value;
  // 1.
  if (cash && reg) {
    for (auto it = reg->currentBills.rbegin(); it != reg->currentBills.rend(); ++it)
      if (plat::GameObject* piece = it->get()) plat::destroy(piece);
    reg->currentBills.clear();
    reg->change = 0.0f;
    reg->billWeUse = 0.0f;
  }
  if (terminal)
    if (plat::InputField* field = terminal->terminalInput.get()) field->set_text(std::string(kGoodPrice));
  // 2.
  if (plat::Animator* a = npc->npcAnimator.get()) {
    a->play("Movement");
    a->set_layer_weight(1, 1.0f);
  }
  Feedback::show(npc->Bag, true);
  if (cash) {
    Feedback::show(npc->CashGlow, false);
    Feedback::show(npc->CashHandy, false);
  } else {
    Feedback::show(npc->BankGlow, false);
    Feedback::show(npc->BankCard, false);
    if (terminal) Feedback::show(terminal->payGlow, false);
  }
  // 3.
  if (plat::Component* look = shop->shopMouse.get()) look->set_enabled(true);
  // 4.
  Feedback::sound(kSaleSound);
  Feedback::toast(std::string(kSold) + plat::format_f2(total));
  // 5.
  if (!cash)
    if (plat::GameObject* cam = shop->shopCamera.get()) {
      plat::Tweens::current().local_move(*cam, kRegisterPos, kCameraBack);
      plat::Tweens::current().local_rotate(*cam, kRegisterRot, kCameraBack);
    }
  // 6. The money is in the save before the goods leave the world.
  SaveGameData::AddBalance(total);
  // 7.
  destroy_items(npc->myBasketItems);
  // When this is the same customer's list, it is already empty and the call does nothing.
  if (auto* items = BasketTotalPrice::basket_items()) destroy_items(*items);
  // 8.
  if (!cash) plat::Log::info(std::string(kAccepted));
  // 9.
  npc->object().set_tag(std::string(NPC::kLeavingTag));
  // 10.
  shop->CurrentPeopleInside -= 1;
  // 11. The list itself stays.
  for (const plat::Ref<plat::GameObject>& slot : npc->occupiedTransforms)
    if (Occupy* occ = slot ? slot->get<Occupy>() : nullptr) occ->Occupied = false;
  // 12.
  if (plat::GameObject* content = shop->ShopUIContent.get()) {
    // The rows are held in a separate vector, so destroying them cannot disturb the loop.
    const std::vector<plat::GameObject*> rows = content->children();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) plat::destroy(*it);
  }
  // 13. Before the next customer is called (21), whose pack-out starts inside this step.
  BasketTotalPrice::Value = 0.0f;
  // 14.
  Feedback::show(hub->OnscreenPad, true);
  CashierTrigger::show_leave(true);
  // Lets the props respond to the player again.
  hub->InteractProgress = false;
  // 15.
  Feedback::show(npc->Basket, false);
  // 16. An unsatisfied customer that skipped nothing counts as angry and as happy.
  if (npc->unsatisfied) DailyStats::AngryCustomer = DailyStats::AngryCustomer + 1;
  // 17.
  if (SlotData* dear = npc->pricySlot.get()) {
    dear->someoneDesire = false;
    // A slot with an empty ClassList gives an empty item name, and the toast still appears.
    const std::string item = dear->ClassList.empty() ? std::string() : dear->ClassList.front().ItemID;
    Feedback::toast(item + std::string(kTooDear) + std::string(1, '\0'));
  } else {
    Feedback::toast(std::string(kReviews[static_cast<std::size_t>(plat::random().range(0, 5))]));
    DailyStats::HappyCustomer = DailyStats::HappyCustomer + 1;
  }
  // 18.
  DailyStats::customerServed = DailyStats::customerServed + 1.0f;
  // 19.
  if (!shop->CurrentVendingMachines.empty())
    npc->GoVending();
  else
    npc->walk_to(shop->LeaveWaypoints.empty() ? nullptr : shop->LeaveWaypoints.front().get());
  // 20.
  if (cash) {
    Feedback::toast(std::string(kTipText));
    // Booked on top of the total and only for cash, as a second balance entry.
    SaveGameData::AddBalance(kTip);
  }
  // 21.
  if (queue) {
    // The order matters: the served customer leaves the list and the register is marked free
    // before CheckQueue, which returns at once while the flag is set. With A served and B waiting,
    // the list becomes just B, and B is called.
    std::erase_if(queue->NPC_QUEUE, [npc](const plat::Ref<NPC>& e) { return e.get() == npc; });
    queue->currentNPC = {};
    queue->customerInProgress = false;
    if (!queue->NPC_QUEUE.empty()) queue->CheckQueue();
  }
  // 22.
  XPFill::AddFill(kFill);
  // 23.
  if (cash) {
    if (reg) Feedback::show(reg->BillCanvas, false);
  } else {
    if (terminal) Feedback::show(terminal->arrow, false);
    // From here on, confirming at the terminal does nothing until another card payment starts.
    InputBank::cardPaymentActive = false;
    Feedback::show(hub->TerminalUI, false);
  }
  // 24.
  settler.start(EndDayCheck());
  // 25.
  if (cash && reg) reg->CloseCashier();
}

// Each settled sale starts its own run. The count is read after the wait, so sales settled in the
// meantime are included, and the hub is looked up afresh because the scene may have changed. Once
// the threshold is reached, later sales set the flag and show the button again.
plat::Routine SaleSettlement::EndDayCheck() {
  co_await plat::seconds(kEndDayWait);
  if (DailyStats::customerServed < kDayCustomers) co_return;
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub) co_return;
  hub->endDayActive = true;
  Feedback::show(hub->nextDay, true);
}

}  // namespace game
