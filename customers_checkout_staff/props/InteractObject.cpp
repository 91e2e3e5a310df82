/*
 * Carries out what the player does with doors, the store sign, the computer, counter goods, cards,
 * cash and register money. Boolean role flags on each object choose the action. The Interact
 * button goes through Interact() and InteractDO(), while methods such as ScanItem() and Cashy()
 * reach the same helpers directly. GlobalVariables::InteractProgress is the shared busy flag, and
 * actions that take time keep it set until their closing step. A cash payment runs from
 * hand_over() through moving money, which adjusts the register's change, to finish_cash().
 */
#include "customers_checkout_staff/props/InteractObject.h"

#include <cmath>
#include <string>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/customers/SellData.h"
#include "customers_checkout_staff/register/BasketSellData.h"
#include "customers_checkout_staff/register/BasketTotalPrice.h"
#include "customers_checkout_staff/register/CashRegisterHandler.h"
#include "customers_checkout_staff/register/CashierQueue.h"
#include "customers_checkout_staff/register/CashierTrigger.h"
#include "customers_checkout_staff/register/DollarStatus.h"
#include "customers_checkout_staff/register/InputBank.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/HoverTrigger.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "store_core/day/DayFinalizerData.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/shelves/AnimateObject.h"
#include "store_core/tools/InventoryHandler.h"

namespace game {

PLAT_REFLECT(InteractObject) {
  t.field("currentStatus", &InteractObject::currentStatus)
      .field("doorOpen", &InteractObject::doorOpen)
      .field("doorClose", &InteractObject::doorClose)
      .field("targetTurnOn", &InteractObject::targetTurnOn)
      .field("Door", &InteractObject::Door)
      .field("Computer", &InteractObject::Computer)
      .field("OpenShop", &InteractObject::OpenShop)
      .field("CheckoutItem", &InteractObject::CheckoutItem)
      .field("BankCard", &InteractObject::BankCard)
      .field("CashRegister", &InteractObject::CashRegister)
      .field("DollarBill", &InteractObject::DollarBill)
      .field("ChargebackBill", &InteractObject::ChargebackBill)
      .field("CashHandy", &InteractObject::CashHandy)
      .field("CheckCashAmount", &InteractObject::CheckCashAmount)
      .field("NoDetect", &InteractObject::NoDetect)
      .field("myFlyBack", &InteractObject::myFlyBack);
  t.method("Interact", &InteractObject::Interact)
      .method("Reset", &InteractObject::Reset)
      .method("ScanItem", &InteractObject::ScanItem)
      .method("BankCardInter", &InteractObject::BankCardInter)
      .method("Cashy", &InteractObject::Cashy)
      .method("CashyFinish", &InteractObject::CashyFinish)
      .method("CashReg", &InteractObject::CashReg)
      .method("Dollar", &InteractObject::Dollar)
      .method("FinishDollar", &InteractObject::FinishDollar)
      .method("Charge", &InteractObject::Charge)
      .method("DeductPayment", &InteractObject::DeductPayment);
}

namespace {

constexpr int kPressSound = 6;
constexpr int kDoorOpenSound = 12;
constexpr int kDoorCloseSound = 13;
constexpr int kDrawerSound = 19;
constexpr int kCoinSoundA = 20;  // a coin plays 20 or 21
constexpr int kBillSound = 22;
constexpr int kHandOverSound = 23;
const plat::Vec3 kSignClosed{0, -180, 0};
const plat::Vec3 kSignOpen{0, 0, 0};
const plat::Vec3 kPieceDown{0, -90, 0};
const plat::Vec3 kTerminalPos{0.072f, 1.232f, 0.339f};
const plat::Vec3 kTerminalRot{26.245f, -83.333f, -0.301f};

// A missing shop counts as not being in cashier mode, so callers need no null test of their own.
bool cashier_mode() {
  const ShopVariable* shop = ShopVariable::shop();
  return shop && shop->currentlyCashierMode;
}

bool cash_payment() {
  const ShopVariable* shop = ShopVariable::shop();
  return shop && shop->currentlyCashPayment;
}

void set_busy(bool on) {
  if (GlobalVariables* hub = GlobalVariables::hub()) hub->InteractProgress = on;
}

void set_interactable(const plat::Ref<plat::Button>& button, bool on) {
  if (plat::Button* b = button.get()) b->interactable = on;
}

// Null when there is no queue or nobody is being served, so callers test the result.
NPC* served() {
  CashierQueue* queue = CashierQueue::current();
  return queue ? queue->currentNPC.get() : nullptr;
}

void put_tool_away() {
  GlobalVariables* hub = GlobalVariables::hub();
  if (InventoryHandler* tools = hub ? hub->inventoryHandler.get() : nullptr) tools->EmptyHand();
}

}  // namespace

// ---- start and the shared reset ----------------------------------------------------------------------

void InteractObject::on_start() {
  // Only the components that the object's roles use are cached here. The scan and money code looks
  // its component up again when the reference is empty.
  if (CheckoutItem) animateObject = get<AnimateObject>();
  if (CashRegister) registerAnimator = get<plat::Animator>();
  if (DollarBill || ChargebackBill) dollarStatus = get<DollarStatus>();
  if (object().name() == kSignName) {
    // Every day begins with the store closed and the sign turned to closed.
    plat::Tweens::current()
        .local_rotate(object(), kSignClosed, kTurnSeconds, plat::Ease::Linear)
        .on_complete([this] { Reset(); }, this);
    // With currentStatus false the next press computes open as true, so the first use of the sign
    // opens the store. Open and the eraser button are set to match, as the sign branch of
    // InteractDO() does.
    currentStatus = false;
    if (ShopVariable* shop = ShopVariable::shop()) shop->Open = false;
    if (GlobalVariables* hub = GlobalVariables::hub()) set_interactable(hub->EraserButton, true);
  }
}

void InteractObject::Reset() { set_busy(false); }

// ---- scanning ------------------------------------------------------------------------------------------

void InteractObject::ScanItem() {
  const ShopVariable* shop = ShopVariable::shop();
  // SellProgress holds off a second scan until scan_finished() clears it.
  if (!CheckoutItem || !shop || shop->SellProgress) return;
  if (!shop->currentlyCashierMode) {
    Feedback::toast(kEnterCashier);
    set_busy(false);
    return;
  }
  start_scan();
}

// Sets what scan_finished() later releases: InteractProgress, SellProgress and the hidden leave
// control. Callers have already checked for cashier mode and for a scan under way. Without the
// shop or the hub nothing is changed, since scan_finished() needs both to undo it.
void InteractObject::start_scan() {
  ShopVariable* shop = ShopVariable::shop();
  GlobalVariables* hub = GlobalVariables::hub();
  if (!shop || !hub) return;
  hub->InteractProgress = true;
  shop->SellProgress = true;
  CashierTrigger::show_leave(false);
  // Counted at the start of the scan, so the last item is already included when scan_finished()
  // compares the count with BasketCount.
  hub->ScannedCount += 1;
  AnimateObject* motion = animateObject.get();
  // An item without a cached AnimateObject gets one now, because the scan's movement runs through
  // it.
  if (!motion) motion = object().get_or_add<AnimateObject>();
  motion->MoveToScan();
}

// Books the price stored in the item's SellData to the receipt list, the basket total and the
// day's profit. The receipt row is optional: without its template or the content panel the totals
// are still booked.
void InteractObject::scan_booked() {
  const SellData* sale = get<SellData>();
  if (!sale || sale->ClassList.empty()) {
    plat::Log::error("InteractObject on '" + object().path() + "': a counter item without its sale record");
    return;
  }
  const ItemClass& record = sale->ClassList.front();
  const ShopVariable* shop = ShopVariable::shop();
  plat::GameObject* rowTemplate = shop ? shop->ShopUIContentPrefab.get() : nullptr;
  plat::GameObject* content = shop ? shop->ShopUIContent.get() : nullptr;
  if (rowTemplate && content) {
    plat::GameObject* row = plat::world().instantiate(*rowTemplate, content);
    if (BasketSellData* data = row ? row->get<BasketSellData>() : nullptr) {
      if (plat::Text* id = data->ItemUI.get()) id->text = record.ItemID;
      if (plat::Text* price = data->PriceUI.get()) price->text = "$" + plat::format_f2(record.CurrentPrice);
    }
  }
  BasketTotalPrice::Value = BasketTotalPrice::Value + record.CurrentPrice;
  // Only the part above the default price counts: a price of 5.00 against a default of 3.50 adds
  // 1.50, and a price at or below the default leaves ProfitValue as it is.
  if (record.CurrentPrice > record.DefaultPrice)
    DayFinalizerData::ProfitValue =
        DayFinalizerData::ProfitValue + (record.CurrentPrice - record.DefaultPrice);
}

void InteractObject::scan_finished() {
  ShopVariable* shop = ShopVariable::shop();
  GlobalVariables* hub = GlobalVariables::hub();
  if (!shop || !hub) return;
  shop->SellProgress = false;
  CashierTrigger::show_leave(true);
  hub->InteractProgress = false;
  set_interactable(hub->InteractButton, true);
  // With 3 items in the basket, the first two scans stop here and the third goes on to the
  // payment.
  if (hub->ScannedCount < hub->BasketCount) return;
  // The payment: a card or cash with even odds, only a card from 100 on.
  const float r = plat::random().value01();
  NPC* npc = served();
  if (npc) {
    if (r > 0.5f || BasketTotalPrice::Value >= kCardPriceLimit)
      npc->ShowCard();
    else
      npc->ShowCash();
  }
  // Both counters restart for the next basket; a ScannedCount left at 3 would count toward it and
  // bring the payment too early.
  hub->BasketCount = 0;
  hub->ScannedCount = 0;
}

// ---- card ----------------------------------------------------------------------------------------------

void InteractObject::BankCardInter() {
  if (!BankCard || !cashier_mode()) return;
  start_card_payment();
}

// Moves the camera to the terminal and shows the terminal UI. InteractProgress is still set on
// return, which is why InteractDO() marks this branch as holding. A missing customer or camera is
// tolerated, but without the hub or the shop nothing starts.
void InteractObject::start_card_payment() {
  GlobalVariables* hub = GlobalVariables::hub();
  ShopVariable* shop = ShopVariable::shop();
  if (!hub || !shop) return;
  hub->InteractProgress = true;
  InputBank::cardPaymentActive = true;
  if (plat::Component* look = shop->shopMouse.get()) look->set_enabled(false);
  Feedback::show(hub->OnscreenPad, false);
  CashierTrigger::show_leave(false);
  if (NPC* npc = served()) Feedback::show(npc->BankGlow, false);
  Feedback::show(shop->arrowHelper, true);
  if (plat::GameObject* cam = shop->shopCamera.get()) {
    plat::Tweens::current().local_move(*cam, kTerminalPos, kCardCameraSeconds);
    plat::Tweens::current().local_rotate(*cam, kTerminalRot, kCardCameraSeconds);
  }
  Feedback::show(hub->TerminalUI, true);
}

// ---- cash ----------------------------------------------------------------------------------------------

void InteractObject::Cashy() {
  if (!CashHandy) return;
  hand_over();
}

// Accepts the customer's cash and sets currentlyCashPayment, which the drawer, the return of money
// and the final check all test. InteractProgress is cleared whether or not the player is in
// cashier mode.
void InteractObject::hand_over() {
  if (!cashier_mode()) {
    Feedback::toast(kEnterRegister);
  } else {
    if (ShopVariable* shop = ShopVariable::shop()) shop->currentlyCashPayment = true;
    CashierTrigger::show_leave(false);
    Feedback::toast(kDrawerOpened);
    Feedback::sound(kHandOverSound);
    if (CashRegisterHandler* reg = CashRegisterHandler::current()) reg->CalculateBigBill();
    NPC* npc = served();
    plat::GameObject* cash = npc ? npc->CashHandy.get() : nullptr;
    // The customer's cash prop changes role here: its next use no longer hands the cash over but
    // checks the change through finish_cash().
    if (InteractObject* prop = cash ? cash->get<InteractObject>() : nullptr) {
      prop->CashHandy = false;
      prop->CheckCashAmount = true;
    }
  }
  set_busy(false);
}

void InteractObject::CashyFinish() {
  if (!CheckCashAmount || !cashier_mode() || !cash_payment()) return;
  finish_cash(kTapCashTolerance);
}

// Ends the payment when the register's change is within the tolerance of zero on either side. With
// a tolerance of 0.01, for instance, -0.004 passes and 0.05 is refused. A missing register is
// answered like a wrong amount. Success leaves InteractProgress as it was; a refusal clears it.
void InteractObject::finish_cash(float tolerance) {
  CashRegisterHandler* reg = CashRegisterHandler::current();
  if (reg && std::fabs(reg->change) < tolerance) {
    reg->FinishCashPayment();
    // With its collider off, the prop can't be hit again once the payment is finished.
    if (plat::BoxCollider* box = get<plat::BoxCollider>()) box->set_enabled(false);
    return;
  }
  Feedback::toast(kBadAmount);
  set_busy(false);
}

void InteractObject::CashReg() {
  const GlobalVariables* hub = GlobalVariables::hub();
  // Starts nothing while another action is running; the role and mode checks follow in
  // CashRegRo().
  if (hub && !hub->InteractProgress) start(CashRegRo());
}

plat::Routine InteractObject::CashRegRo() {
  if (!CashRegister || !cashier_mode()) co_return;
  set_busy(true);
  if (!cash_payment()) {
    Feedback::toast(kNoCustomer);
    set_busy(false);
    co_return;
  }
  plat::Log::info("HERE");
  CashRegisterHandler* reg = CashRegisterHandler::current();
  if (!registerStatus) {
    if (plat::Animator* a = registerAnimator.get()) a->play("OpenRegister");
    registerStatus = true;
    Feedback::sound(kDrawerSound);
    // InteractProgress stays set during the wait, so CashReg() can't start a second toggle
    // meanwhile.
    co_await plat::seconds(kDrawerOverlayWait);
    // The register is looked up again because the pointer taken before the wait may no longer be
    // valid.
    if (CashRegisterHandler* r = CashRegisterHandler::current()) Feedback::show(r->MoneyCanvas, true);
  } else {
    if (plat::Animator* a = registerAnimator.get()) a->play("CloseRegister");
    registerStatus = false;
    if (reg) Feedback::show(reg->MoneyCanvas, false);
    Feedback::sound(kDrawerSound);
  }
  set_busy(false);
}

void InteractObject::Dollar() {
  if (!DollarBill) return;
  if (!cashier_mode()) {
    Feedback::toast(kEnterRegister);
    return;
  }
  take_money_out();
}

// Copies this compartment's money template, enters the copy in currentBills and sends it to
// slotOut. True means the flight is under way and FinishDollar() will clear InteractProgress at
// its end; false means nothing was created and the flag is already cleared.
bool InteractObject::take_money_out() {
  CashRegisterHandler* reg = CashRegisterHandler::current();
  const DollarStatus* value = dollarStatus.get();
  // on_start() looks for the DollarStatus only if a money role was set by then, so an empty
  // reference is tried again.
  if (!value) value = get<DollarStatus>();
  plat::GameObject* pieceTemplate = value ? value->moneyType.get() : nullptr;
  if (!reg || !pieceTemplate) {
    plat::Log::error("InteractObject on '" + object().path() + "': a compartment without its money template");
    set_busy(false);
    return false;
  }
  set_busy(true);
  plat::GameObject* piece =
      plat::world().instantiate(*pieceTemplate, transform().position(), transform().rotation());
  // Kept for FinishDollar(), which runs after the flight and tests whether the piece still exists.
  tempMoney = piece;
  // The copy takes over this compartment's fly-back point, so that put_money_back() on the copy
  // knows where to return.
  if (InteractObject* p = piece->get<InteractObject>()) p->myFlyBack = myFlyBack;
  if (plat::HoverTrigger* hover = piece->get<plat::HoverTrigger>()) {
    const ShopVariable* shop = ShopVariable::shop();
    hover->camera = shop ? shop->shopCameraReal : plat::Ref<plat::Camera>();
    hover->include_children = true;
  }
  // DeductPayment() later finds a returned piece by searching this list for its own object.
  reg->currentBills.push_back(plat::Ref<plat::GameObject>(piece));
  const plat::Vec3 out = reg->slotOut ? reg->slotOut->transform().position() : piece->transform().position();
  plat::Tweens::current()
      .move(*piece, out, kFlySeconds, plat::Ease::InSine)
      .on_complete([this] { FinishDollar(); }, this);
  return true;
}

// Second half of taking money out, run when the piece has reached slotOut. The piece moves on to a
// random coin or bill position, and only now does its value come off the change: with change at
// 7.5, a piece worth 5 leaves 2.5.
void InteractObject::FinishDollar() {
  CashRegisterHandler* reg = CashRegisterHandler::current();
  const DollarStatus* value = dollarStatus.get();
  if (!value) value = get<DollarStatus>();
  plat::GameObject* piece = tempMoney.get();
  if (reg && value) {
    const auto& spots = value->Coin ? reg->SmallCoinSlots : reg->BigCoinSlots;
    // If there is no position to move to, the piece stays where it is and its value still counts
    // below.
    if (piece && !spots.empty()) {
      const int pick = plat::random().range(0, static_cast<int>(spots.size()));
      if (plat::GameObject* spot = spots[static_cast<std::size_t>(pick)].get()) {
        plat::Tweens::current().move(*piece, spot->transform().position(), kFlySeconds, plat::Ease::InSine);
        plat::Tweens::current().local_rotate(*piece, kPieceDown, kPieceTurnSeconds, plat::Ease::Linear);
      }
    }
    reg->change -= value->DollarValue;
    Feedback::sound(value->Coin ? kCoinSoundA + plat::random().range(0, 2) : kBillSound);
  }
  set_busy(false);
}

void InteractObject::Charge() {
  if (!ChargebackBill || !cashier_mode() || !cash_payment()) return;
  put_money_back();
}

// Sends this piece to its fly-back point and books the return on arrival; without such a point the
// return is booked at once. Either way DeductPayment() clears InteractProgress.
void InteractObject::put_money_back() {
  set_busy(true);
  plat::GameObject* back = myFlyBack.get();
  if (!back) {
    DeductPayment();
    return;
  }
  plat::Tweens::current().local_rotate(object(), plat::Vec3(0, 0, 0), kPieceTurnSeconds, plat::Ease::Linear);
  plat::Tweens::current()
      .move(object(), back->transform().position(), kFlySeconds, plat::Ease::InSine)
      .on_complete([this] { DeductPayment(); }, this);
}

// Reverses FinishDollar() for this piece: the change grows by its value, so 2.5 and a piece worth
// 5 give 7.5 again, and the piece leaves currentBills and is destroyed.
void InteractObject::DeductPayment() {
  CashRegisterHandler* reg = CashRegisterHandler::current();
  const DollarStatus* value = dollarStatus.get();
  if (!value) value = get<DollarStatus>();
  if (reg) {
    if (value) reg->change += value->DollarValue;
    auto& bills = reg->currentBills;
    for (auto it = bills.begin(); it != bills.end(); ++it) {
      if (it->get() == &object()) {
        // The entry is erased before the object is destroyed, so the list keeps no reference to
        // it. The break is needed because erase() invalidates the iterator.
        bills.erase(it);
        plat::destroy(&object());
        break;
      }
    }
  }
  set_busy(false);
}

// ---- the Interact button -------------------------------------------------------------------------------

void InteractObject::Interact() {
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub) return;
  set_interactable(hub->InteractButton, false);
  if (hub->InteractProgress) return;
  // Set before the routine starts, so a press during its opening wait returns at the test above.
  hub->InteractProgress = true;
  start(InteractDO());
}

// Runs the actions for the object's roles. The flags are tested one after another, not as
// alternatives, so an object with two roles can run two branches. Branches whose work ends later
// set holds and leave InteractProgress to their closing step; for the others the last line clears
// it.
plat::Routine InteractObject::InteractDO() {
  co_await plat::seconds(kPressWait);
  Feedback::sound(kPressSound);
  bool holds = false;  // a branch started an action that clears InteractProgress when it ends
  const bool cashier = cashier_mode();
  // Tested ahead of CashHandy because hand_over() may switch this flag on for the same object; in
  // the other order one press would hand the cash over and check the amount at once.
  if (CheckCashAmount) {
    if (cashier && cash_payment()) finish_cash(kButtonCashTolerance);
  }
  if (DollarBill) {
    if (cashier) {
      // Holding depends on the result: if no piece was created, no flight will end and clear
      // InteractProgress.
      holds = take_money_out();
    } else {
      Feedback::toast(kEnterRegister);
      set_busy(false);
    }
  }
  if (ChargebackBill) {
    if (cashier && cash_payment()) {
      put_money_back();
      holds = true;
    }
  }
  // The same toggle as in CashRegRo(), sharing registerStatus with it, but here the overlay is
  // shown at once.
  if (CashRegister) {
    if (cashier) {
      if (cash_payment()) {
        plat::Log::info("HERE");
        CashRegisterHandler* reg = CashRegisterHandler::current();
        if (registerStatus) {
          if (plat::Animator* a = registerAnimator.get()) a->play("CloseRegister");
          registerStatus = false;
          if (reg) Feedback::show(reg->MoneyCanvas, false);
        } else {
          if (plat::Animator* a = registerAnimator.get()) a->play("OpenRegister");
          registerStatus = true;
          if (reg) Feedback::show(reg->MoneyCanvas, true);
        }
        Feedback::sound(kDrawerSound);
      } else {
        Feedback::toast(kNoCustomer);
      }
      set_busy(false);
    }
  }
  if (BankCard) {
    if (cashier) {
      start_card_payment();
      holds = true;
    }
  }
  if (CashHandy) hand_over();
  if (CheckoutItem) {
    const ShopVariable* shop = ShopVariable::shop();
    if (shop && !shop->SellProgress) {
      if (cashier) {
        start_scan();
        holds = true;
      } else {
        Feedback::toast(kEnterCashier);
        set_busy(false);
      }
    }
  }
  if (Door) {
    set_busy(true);
    Feedback::sound(currentStatus ? kDoorCloseSound : kDoorOpenSound);
    plat::Tweens::current()
        .local_rotate(object(), currentStatus ? doorClose : doorOpen, kTurnSeconds, plat::Ease::Linear)
        .on_complete([this] { Reset(); }, this);
    // Flipped only after the sound and the target angle were chosen from the old state. Reset()
    // clears InteractProgress when the turn ends.
    currentStatus = !currentStatus;
    holds = true;
  }
  // The door role takes precedence over both the computer and the sign.
  if (Computer && !Door) {
    Feedback::show(targetTurnOn, true);
    set_busy(false);
  }
  if (OpenShop && !Door) {
    GlobalVariables* hub = GlobalVariables::hub();
    ShopVariable* shop = ShopVariable::shop();
    const bool open = !currentStatus;
    plat::Tweens::current()
        .local_rotate(object(), open ? kSignOpen : kSignClosed, kTurnSeconds, plat::Ease::Linear)
        .on_complete([this] { Reset(); }, this);
    // The sign's state, Open and the eraser button change together: the button is enabled only
    // when the store closes, and opening also empties the player's hand.
    currentStatus = open;
    if (shop) shop->Open = open;
    Feedback::toast(open ? kStoreOpen : kStoreClosed);
    if (hub) set_interactable(hub->EraserButton, !open);
    set_busy(false);
    if (open) put_tool_away();
  }
  // Undoes the switch-off made in Interact(), whichever branches ran.
  if (GlobalVariables* hub = GlobalVariables::hub()) set_interactable(hub->InteractButton, true);
  if (!holds) set_busy(false);
}

}  // namespace game
