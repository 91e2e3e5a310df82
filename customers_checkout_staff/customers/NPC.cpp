/*
 * Runs one store customer as a chain of coroutines. on_start launches CheckTheShop, which walks to
 * a look point, waits for the store to open and hands the customer to the goods chooser; GetItems
 * collects the reserved slots and starts a checkout routine; Kill, GoToVending and LookAround lead
 * out of the store. The routines suspend over many frames, so scene objects needed after a
 * co_await are held as plat::Ref and tested again. Customers coordinate through shared flags:
 * chooseProgress for the turn to choose, someoneDesire and SomeoneAtShelf at the shelves,
 * currentlyOccupied at the vending machines.
 */
#include "customers_checkout_staff/customers/NPC.h"

#include <algorithm>
#include <cmath>

#include "customers_checkout_staff/customers/PickGesture.h"
#include "customers_checkout_staff/customers/SellData.h"
#include "customers_checkout_staff/customers/ShopItemGiver.h"
#include "customers_checkout_staff/staff/SideCashier.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavDestination.h"
#include "platform/render/OutlineProfile.h"
#include "platform/text/Text.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"
#include "store_core/vending/VendingMachineData.h"

namespace game {

// The strings are separate from the C++ identifiers: renaming a member does not rename the string
// it is registered under.
PLAT_REFLECT(NPC) {
  t.field("comingOther", &NPC::comingOther)
      .field("MiddlePoint", &NPC::MiddlePoint)
      .required()
      .field("NPC_Hand", &NPC::NPC_Hand)
      .required()
      .field("Basket", &NPC::Basket)
      .field("BankCard", &NPC::BankCard)
      .field("BankGlow", &NPC::BankGlow)
      .field("CashGlow", &NPC::CashGlow)
      .field("Bag", &NPC::Bag)
      .field("CashHandy", &NPC::CashHandy)
      .field("basketSlotsLowTier", &NPC::basketSlotsLowTier)
      .field("basketSlotsHighTier", &NPC::basketSlotsHighTier)
      .field("OptimizedLight", &NPC::OptimizedLight);
  t.method("GetItem", &NPC::GetItem)
      .method("NPCKiller", &NPC::NPCKiller)
      .method("GoVending", &NPC::GoVending)
      .method("ContinueToPackOut", &NPC::ContinueToPackOut)
      .method("ShowCard", &NPC::ShowCard)
      .method("ShowCash", &NPC::ShowCash);
}

// The five NUL characters are part of the text. They are appended with the count constructor
// because a literal with NULs in it would be cut at the first one when converted to std::string.
const std::string NPC::kTooExpensive =
    std::string("你有的商品售价比较昂贵,抱歉,当你便宜时，我会回来的!") + std::string(5, '\0');

namespace {

constexpr float kStepWait = 0.1f;      // the short waits between a walk order and its polling
constexpr float kFade = 0.1f;          // animator cross-fades
constexpr float kOpenTimeout = 10.0f;  // waiting for the store to open
constexpr float kLookTime = 10.0f;     // looking around once it is open
constexpr float kBookWait = 1.0f;      // after booking an item
// Also how long LookAround holds its pose.
constexpr float kVendingUse = 7.0f;    // using a vending machine

std::string slot_text(SlotData& s) { return s.unit_id() + "/" + s.bar_name() + "/" + s.object().name(); }

}  // namespace

// ---- start, frame and helpers -------------------------------------------------------------------------

void NPC::on_start() {
  // The references are cached once, here. A missing agent or destination is logged but does not
  // stop the customer: later uses test the reference, and the walk in GetItems ends at once
  // without a destination.
  myNPC = this;
  mySound = get<plat::AudioSource>();
  npcAnimator = get<plat::Animator>();
  walkAgent = get<plat::NavAgent>();
  destinationSetter = get<plat::NavDestination>();
  if (!walkAgent || !destinationSetter)
    plat::Log::error(label() + ": a customer needs a NavAgent and a NavDestination on its root");
  start(CheckTheShop());
}

void NPC::on_update() {
  // The speed is read from the agent's real velocity, not from the walk orders, so the walk
  // animation also fades when the agent is held up or stopped.
  if (plat::Animator* a = npcAnimator.get()) {
    const plat::NavAgent* agent = walkAgent.get();
    a->set_float("Speed", agent ? glm::length(agent->velocity()) : 0.0f);
  }
}

std::string NPC::label() const { return object().name() + " #" + std::to_string(serial()); }

// Null is a valid target: it withdraws the walk order, and GetItems treats a cleared target as the
// end of its walk.
void NPC::walk_to(plat::GameObject* target) {
  if (plat::NavDestination* d = destinationSetter.get()) d->target = target;
}

// A null target never counts as reached, so a wait on this alone would not end once its target is
// gone; the callers add their own test for that. The distance includes height.
bool NPC::reached(const plat::Ref<plat::GameObject>& target) const {
  const plat::GameObject* t = target.get();
  return t && glm::distance(transform().position(), t->transform().position()) <= kReach;
}

// The view carries its length, so the copy made here keeps the trailing NUL characters of
// kTooExpensive.
void NPC::show_toast(std::string_view text) const {
  GlobalVariables* hub = GlobalVariables::hub();
  if (NotificationHandler* n = hub ? hub->notificationHandler.get() : nullptr)
    n->ShowNotification(std::string(text));
  else
    plat::Log::error(label() + ": no toast panel for \"" + std::string(text) + "\"");
}

// register_busy matters only with a side station placed and the player at the register. Without a
// station the answer is Register even when nobody serves there; with one and the player away it is
// SideCashier, busy or not.
NPC::Checkout NPC::choose_checkout(bool side_station_placed, bool player_at_register, bool register_busy) {
  if (!side_station_placed) return Checkout::Register;
  if (player_at_register) return register_busy ? Checkout::SideCashier : Checkout::Register;
  return Checkout::SideCashier;
}

void NPC::GetItem() { start(GetItems()); }
void NPC::NPCKiller() { start(Kill()); }
void NPC::GoVending() { start(GoToVending()); }

// ---- arrival and the turn to choose --------------------------------------------------------------------

plat::Routine NPC::CheckTheShop() {
  // 1. A look point: 7-8 for customers from spawn point 1, else 0-6.
  const int index = comingOther ? plat::random().range(7, 9) : plat::random().range(0, 7);
  plat::Ref<plat::GameObject> look;
  if (ShopVariable* shop = ShopVariable::shop(); shop && !shop->LookWaypoints.empty()) {
    // The index is cut to the last look point of a shorter list: with 5 points, index 8 becomes 4.
    // The list is known to be non-empty here, so size() - 1 cannot wrap around.
    const std::size_t i =
        std::min<std::size_t>(static_cast<std::size_t>(index), shop->LookWaypoints.size() - 1);
    if (i != static_cast<std::size_t>(index))
      plat::Log::info(label() + ": the store has no look point " + std::to_string(index) + "; it takes " +
                      std::to_string(i));
    look = shop->LookWaypoints[i];
  }
  if (!look) plat::Log::info(label() + ": no look point to walk to; it waits where it is");
  plat::Log::info(label() + " arrives and walks to look point " + std::to_string(index));
  walk_to(look.get());
  co_await plat::seconds(kStepWait);
  // 2.
  co_await plat::until([this, look] { return !look || reached(look); });
  // 3. Face the shop window.
  if (plat::NavAgent* agent = walkAgent.get()) agent->update_rotation = false;
  if (GlobalVariables* hub = GlobalVariables::hub(); hub && hub->WindowLook) {
    plat::Vec3 to = hub->WindowLook->transform().position() - transform().position();
    // A direction of almost no length has no rotation to derive, so the customer then keeps the
    // one it has.
    if (glm::length(to) > 1e-4f) {
      plat::Quat q = plat::look_rotation(to);
      // Keeping only y and w leaves the turn about the vertical axis, so a window point above or
      // below the customer does not tilt it. When both are near zero, nothing is left to
      // normalise.
      q.x = 0.0f;
      q.z = 0.0f;
      if (glm::length(q) > 1e-6f) transform().set_rotation(glm::normalize(q));
    }
  }
  walk_to(nullptr);
  co_await plat::seconds(kStepWait);
  // 4. Wait in a pose.
  if (plat::NavAgent* agent = walkAgent.get()) {
    // The stop lasts until is_stopped is cleared again, so both ways on from here, leaving and
    // looking around, have to clear it or the customer stays put.
    agent->update_rotation = true;
    agent->is_stopped = true;
  }
  if (plat::Animator* a = npcAnimator.get()) a->play(comingOther ? "HipWaitNoMirror" : "HipWait");
  // The timeout counts from the pose, not from the spawn, so a long walk to the look point uses up
  // none of the 10 s.
  const double since = plat::time().time_since_start();
  // 5. Up to 10 s for the store to open.
  co_await plat::until([since] {
    const ShopVariable* shop = ShopVariable::shop();
    return (shop && shop->Open) || plat::time().time_since_start() - since >= kOpenTimeout;
  });
  // The wait above ends for either reason, so the store is tested again; one that opens just as
  // the time runs out still counts as open.
  if (const ShopVariable* shop = ShopVariable::shop(); !shop || !shop->Open) {
    plat::Log::info(label() + " found the store closed");
    start(Kill());
    if (plat::Animator* a = npcAnimator.get()) a->cross_fade("Movement", kFade);
    // Kill gives the walk order but does not clear the stop set in step 4, so that happens here.
    if (plat::NavAgent* agent = walkAgent.get()) agent->is_stopped = false;
    blockMe = true;
    co_return;
  }
  // 6., 7. Look around, then walk on.
  co_await plat::seconds(kLookTime);
  if (plat::Animator* a = npcAnimator.get()) a->cross_fade("Movement", kFade);
  if (plat::NavAgent* agent = walkAgent.get()) agent->is_stopped = false;
  // 8. Wait for the turn: no other customer choosing, no fill publishing slots.
  co_await plat::until([this] { return !blockMe; });
  // With no shop or no chooser this wait passes at once, so the customer reaches the error below
  // and leaves instead of waiting forever.
  co_await plat::until([] {
    const ShopVariable* shop = ShopVariable::shop();
    const ShopItemGiver* giver = shop ? shop->shopItemGiver.as<ShopItemGiver>().get() : nullptr;
    return !giver || !giver->chooseProgress;
  });
  co_await plat::until([] {
    const GlobalVariables* hub = GlobalVariables::hub();
    return !hub || !hub->refillProgress;
  });
  // 9. Choose.
  ShopVariable* shop = ShopVariable::shop();
  ShopItemGiver* giver = shop ? shop->shopItemGiver.as<ShopItemGiver>().get() : nullptr;
  if (!giver) {
    plat::Log::error(label() + ": the shop has no goods chooser (ShopVariable.shopItemGiver); it leaves");
    start(Kill());
    co_return;
  }
  // The flag is raised before the call so that other customers polling in step 8 hold back.
  // GivePlayerItem takes no argument, so currentNPC has to name this customer first. This routine
  // does not lower the flag itself.
  giver->chooseProgress = true;
  giver->currentNPC = myNPC;
  giver->GivePlayerItem();
}

// ---- picking -----------------------------------------------------------------------------------------

plat::Routine NPC::GetItems() {
  // A copy, because the loop suspends many times: a change to ourDesire in the meantime must not
  // invalidate the iteration.
  const std::vector<plat::Ref<SlotData>> wanted = ourDesire;
  for (const plat::Ref<SlotData>& slotRef : wanted) {
    SlotData* slot = slotRef.get();
    if (!slot) {
      plat::Log::info(label() + ": a reserved slot is gone; it goes on with the next");
      continue;
    }
    // 1. Head for the unit.
    const plat::Ref<ShelfData> bar = slot->myParentShelf;
    const plat::Ref<ShelfDataHolder> unit = bar ? bar->holder : plat::Ref<ShelfDataHolder>();
    // A slot without a bar or unit leaves this null. The walk order is then empty, the wait in
    // step 2 ends at once and the item is picked from where the customer stands.
    const plat::Ref<plat::GameObject> arrive = unit ? unit->arriveWaypoint : plat::Ref<plat::GameObject>();
    if (unit) unit->SomeoneAtShelf = true;
    if (plat::NavAgent* agent = walkAgent.get()) agent->update_rotation = true;
    walk_to(arrive.get());
    currentItem = slotRef;
    // The count drops when the customer sets out, not when the item leaves the shelf. With 5 on
    // the bar it becomes 4 here; if the item is then erased by someone else it becomes 3, and
    // give_up returns it to 4: one item gone, one counted.
    if (bar) bar->ItemCurrentlyOccupy -= 1;
    // 2.
    co_await plat::until([this, arrive] {
      const plat::NavDestination* d = destinationSetter.get();
      return reached(arrive) || !d || !d->target;
    });
    // 3. Align with the unit.
    walk_to(nullptr);
    // Declared before give_up, which captures it by reference: it is still null at the first check
    // and names the item at the later ones.
    plat::Ref<plat::GameObject> item;
    // Slot, item or record can go during any suspension, so this is asked again after each one
    // before the slot is used.
    auto item_gone = [&] {
      SlotData* s = slotRef.get();
      return !s || !s->myValue || s->ClassList.empty();
    };
    // Takes back what setting out claimed: the reservation, the bar's count and the mark on the
    // unit. An exit from the loop body after that claim has to come through here, or those stay
    // changed.
    auto give_up = [&](const char* what) {
      plat::Log::info(label() + ": " + what + "; it goes on with the next slot");
      if (SlotData* s = slotRef.get()) s->someoneDesire = false;
      if (ShelfData* b = bar.get()) b->ItemCurrentlyOccupy += 1;  // the erase counted that item already
      if (ShelfDataHolder* u = unit.get()) u->SomeoneAtShelf = false;
      // An item already in its hand whose slot went with its unit goes too, as it would have on the shelf.
      if (plat::GameObject* i = item.get(); i && i->parent() == NPC_Hand.get()) plat::destroy(i);
    };
    if (item_gone()) {
      give_up("the reserved item was taken off the shelf");
      continue;
    }
    item = slotRef->myValue;
    // The height difference chooses the gesture and is positive for an item below the middle: a
    // middle at 1.0 and an item at 0.4 give 0.6, an item at 1.5 gives -0.5. Without a MiddlePoint
    // the customer's own origin stands in.
    const float middle = MiddlePoint ? MiddlePoint->transform().position().y : transform().position().y;
    ObjectDistance = middle - item->transform().position().y;
    if (plat::NavAgent* agent = walkAgent.get()) agent->update_rotation = false;
    // Stored before the turn and written back after the short wait, so that any drift of the agent
    // in between does not move the customer off its place.
    const plat::Vec3 standing = transform().position();
    if (arrive) transform().set_rotation(arrive->transform().rotation());
    co_await plat::seconds(kStepWait);
    // 4.
    transform().set_position(standing);
    // 5. The item's tier: the last catalogue row of its name; none keeps the previous tier.
    if (!item_gone()) {
      // An item that has vanished by now only skips this look-up; the check after the reach gives
      // up on it.
      const std::string& id = slotRef->ClassList.front().ItemID;
      const GlobalVariables* hub = GlobalVariables::hub();
      if (const DataCreator* catalogue = hub ? hub->itemData.get() : nullptr)
        for (const ItemClassData& row : catalogue->itemDataList)
          if (row.ItemNameENG == id) TierType = row.Tier;
    }
    // 6., 7. Reach, take it into the hand, put it into the basket.
    const PickGesture gesture = PickGesture::for_height(ObjectDistance);
    if (plat::Animator* a = npcAnimator.get()) a->cross_fade(gesture.state, kFade);
    co_await plat::seconds(gesture.to_hand);
    if (item_gone() || !item) {
      give_up("the reserved item was taken off the shelf");
      continue;
    }
    if (plat::GameObject* hand = NPC_Hand.get()) {
      // The parent comes first because the local pose is relative to it: zero offset and no
      // rotation then place the item exactly at the hand.
      item->set_parent(hand, false);
      item->transform().set_local_position(plat::Vec3(0));
      item->transform().set_local_rotation(plat::identity_quat());
    }
    co_await plat::seconds(gesture.to_basket);
    // The slot's myValue still names the item while the customer holds it, so a removal in this
    // phase shows up here as well.
    if (item_gone() || !item) {
      give_up("the item in its hand was thrown away");
      continue;
    }
    // Tiers up to 2 use the low places, 3 and above the high ones. The upper bound of range is
    // exclusive: 4 places give an index from 0 to 3, and an empty list must not reach the draw.
    const auto& places = TierType <= 2 ? basketSlotsLowTier : basketSlotsHighTier;
    spawnPoint =
        places.empty()
            ? plat::Ref<plat::GameObject>()
            : places[static_cast<std::size_t>(plat::random().range(0, static_cast<int>(places.size())))];
    if (plat::GameObject* place = spawnPoint.get()) {
      item->set_parent(place, false);
      item->transform().set_local_position(plat::Vec3(0));
      item->transform().set_local_rotation(plat::identity_quat());
      // The size in the basket comes from the place, not from the item, so a place's own scale
      // decides how large its goods look.
      item->transform().set_local_scale(place->transform().local_scale());
    } else {
      plat::Log::info(label() + ": no basket place for tier " + std::to_string(TierType) +
                      "; the item stays in its hand");
    }
    // 8. Book it: the item carries a copy of the record; the slot keeps only its price.
    SlotData& s = *slotRef;
    // A reference into the slot, not a copy. The item's SellData and the log line therefore have
    // to take what they need before the fields are cleared below.
    ItemClass& record = s.ClassList.front();
    currentItemOut = item;
    item->add<SellData>()->ClassList.push_back(record);
    myBasketItems.push_back(item);
    s.Occupied = false;
    s.DeleteSlotPriceNPC();
    plat::Log::info(label() + " picks " + record.ItemID + " at " + plat::format_f2(s.CurrentPrice) +
                    " from " + slot_text(s) + " (" + std::string(gesture.state) + ")");
    // The record itself stays in ClassList with an empty ItemID. Together with the null myValue
    // set below, this is part of what ShelfRestocker looks for when it refills a picked slot.
    record.ItemID.clear();
    record.TolerancePrice = 0.0f;
    record.DefaultPrice = 0.0f;
    s.myValue = {};
    co_await plat::seconds(kBookWait);
    // 9.
    if (ShelfDataHolder* u = unit.get()) u->SomeoneAtShelf = false;
  }
  // The checkout.
  if (plat::NavAgent* agent = walkAgent.get()) agent->update_rotation = true;
  // Fetched only now, after the last suspension, so the choice rests on the stations and the
  // register as they are at this moment.
  const ShopVariable* shop = ShopVariable::shop();
  bool side = false;
  bool busy = false;
  if (shop) {
    // The list can hold references to stations that are gone; one live entry is enough. Without a
    // shop all three inputs stay false, which leads to the register.
    for (const auto& c : shop->CurrentSideCashiers) side = side || static_cast<bool>(c);
    busy = register_busy();
  }
  const bool at_register = shop && shop->currentlyCashierMode;
  if (choose_checkout(side, at_register, busy) == Checkout::Register)
    start(WaitAtMain());
  else
    start(FindSide());
}

// ---- leaving -------------------------------------------------------------------------------------------

plat::Routine NPC::Kill() {
  const ShopVariable* shop = ShopVariable::shop();
  // Held as a reference because the wait at the end outlives this frame; an empty list of exit
  // points leaves it null.
  const plat::Ref<plat::GameObject> exit =
      shop && !shop->LeaveWaypoints.empty() ? shop->LeaveWaypoints.front() : plat::Ref<plat::GameObject>();
  walk_to(exit.get());
  object().set_tag(std::string(kLeavingTag));
  // The order decides the message when several reasons apply: an empty pool comes before a closed
  // store, and that before an empty wish list. A customer in a store both empty and closed reports
  // it as empty.
  if (shop && shop->CurrentShopItems.empty()) {
    show_toast(kEmptyStore);
    plat::Log::info(label() + " leaves: the store is empty");
  } else if (shop && !shop->Open) {
    show_toast(kClosedStore);
    plat::Log::info(label() + " leaves: the store is closed");
  } else if (ourDesire.empty()) {
    show_toast(kTooExpensive);
    plat::Log::info(label() + " leaves: everything it could take is too expensive");
  } else {
    plat::Log::info(label() + " leaves");
  }
  if (!exit) {
    plat::Log::info(label() + ": the store has no exit point; it is removed where it stands");
    plat::destroy(&object());
    co_return;
  }
  // Arrival, or the loss of the exit point, only ends the routine; unlike the branch above, it
  // does not destroy the customer.
  co_await plat::until([this, exit] { return !exit || reached(exit); });
}

// The quiet way out for GoToVending: no toast, no wait for arrival, and without an exit point the
// customer just loses its target and stays in the scene.
void NPC::leave_for_exit(std::string_view why) {
  plat::Log::info(label() + " leaves: " + std::string(why));
  const ShopVariable* shop = ShopVariable::shop();
  walk_to(shop && !shop->LeaveWaypoints.empty() ? shop->LeaveWaypoints.front().get() : nullptr);
  object().set_tag(std::string(kLeavingTag));
}

plat::Routine NPC::GoToVending() {
  co_await plat::seconds(kStepWait);
  object().set_tag(std::string(kLeavingTag));
  // The first free machine; every busy one is remembered, the last one wins.
  plat::Ref<VendingMachineData> machine;
  // With machines busy, busy, free, the third is taken and the second stays noted as occupied;
  // that note matters only when no free machine turns up.
  if (const ShopVariable* shop = ShopVariable::shop()) {
    for (const plat::Ref<VendingMachineData>& m : shop->CurrentVendingMachines) {
      const VendingMachineData* v = m.get();
      if (!v) {
        plat::Log::info(label() + ": a vending machine of the list is gone; it is skipped");
      } else if (v->currentlyOccupied) {
        vendingMachineDataOccupied = m;
      } else {
        machine = m;
        break;
      }
    }
  }
  if (!machine && vendingMachineDataOccupied) {
    // All busy: wait beside the last busy one until it is free.
    const std::vector<plat::Ref<plat::GameObject>>& sides = vendingMachineDataOccupied->sideArrive;
    // At most the first three side points are used: 5 points give an index from 0 to 2. With none,
    // the customer waits where it stands.
    const int count = static_cast<int>(std::min<std::size_t>(sides.size(), 3));
    const plat::Ref<plat::GameObject> side =
        count > 0 ? sides[static_cast<std::size_t>(plat::random().range(0, count))]
                  : plat::Ref<plat::GameObject>();
    plat::Log::info(label() + " waits for a busy vending machine");
    walk_to(side.get());
    co_await plat::seconds(kStepWait);
    // The walk also ends when the machine itself goes, so the customer does not keep heading for a
    // place beside nothing.
    co_await plat::until([this, side] { return !side || reached(side) || !vendingMachineDataOccupied; });
    co_await plat::until([this] {
      const VendingMachineData* busy = vendingMachineDataOccupied.get();
      return !busy || !busy->currentlyOccupied;
    });
    // If the machine disappeared during the wait this is null, and the customer leaves through the
    // branch below.
    machine = vendingMachineDataOccupied;
  }
  if (!machine) {
    leave_for_exit("no vending machine to use");
    co_return;
  }
  // Claim it and walk to its stand point.
  machine->currentlyOccupied = true;
  vendingMachineDataLocal = machine;
  vendingTransform = machine->VendingArrive;
  const plat::Ref<plat::GameObject> stand = vendingTransform;
  walk_to(stand.get());
  co_await plat::until([this, stand] { return !vendingMachineDataLocal || !stand || reached(stand); });
  // Either the machine or just its stand point may have gone during the walk; a machine that is
  // still there gets its claim released.
  if (!vendingMachineDataLocal || !stand) {
    if (VendingMachineData* v = vendingMachineDataLocal.get()) v->currentlyOccupied = false;
    vendingMachineDataLocal = {};
    vendingMachineDataOccupied = {};
    leave_for_exit("its vending machine is gone");
    co_return;
  }
  // 4. Stand at the machine.
  if (plat::NavAgent* agent = walkAgent.get()) agent->update_rotation = false;
  // Only the position comes from the stand point. The rotation is set to identity, so the customer
  // faces the same world direction at every machine.
  transform().set_position_and_rotation(stand->transform().position(), plat::identity_quat());
  co_await plat::seconds(kStepWait);
  // 5. Buy.
  if (plat::NavAgent* agent = walkAgent.get()) agent->update_rotation = true;
  // The bag and animator layer 1 are switched off for the use and both come back in step 6; a
  // controller with a single layer is left alone.
  if (plat::GameObject* bag = Bag.get()) bag->set_active(false);
  if (plat::Animator* a = npcAnimator.get()) {
    if (a->layer_count() > 1) a->set_layer_weight(1, 0.0f);
    a->cross_fade("LowPick", kFade);
  }
  if (const VendingMachineData* v = vendingMachineDataLocal.get()) {
    const float rate = v->ProfitRate;
    show_toast(std::string(kVendingProfit) + plat::format_f2(rate));
    // The profit is booked as the use begins, so a machine removed during the following 7 s does
    // not undo the sale.
    SaveGameData::AddBalance(rate);
    plat::Log::info(label() + " buys from a vending machine: +" + plat::format_f2(rate));
  }
  co_await plat::seconds(kVendingUse);
  // 6. Leave.
  if (const ShopVariable* shop = ShopVariable::shop(); shop && !shop->LeaveWaypoints.empty())
    walk_to(shop->LeaveWaypoints.front().get());
  if (plat::GameObject* bag = Bag.get()) bag->set_active(true);
  if (plat::Animator* a = npcAnimator.get(); a && a->layer_count() > 1) a->set_layer_weight(1, 1.0f);
  // The claim lasts through the whole use and ends once the customer has its order to leave, which
  // lets a customer waiting beside the machine go on.
  if (VendingMachineData* v = vendingMachineDataLocal.get()) v->currentlyOccupied = false;
  vendingMachineDataLocal = {};
  vendingMachineDataOccupied = {};
}

plat::Routine NPC::LookAround() {
  const ShopVariable* shop = ShopVariable::shop();
  plat::Ref<plat::GameObject> look;
  // Any look point may be drawn here, without the split by comingOther that CheckTheShop makes; a
  // single point gives range(0, 1), so index 0.
  if (shop && !shop->LookWaypoints.empty())
    look = shop->LookWaypoints[static_cast<std::size_t>(
        plat::random().range(0, static_cast<int>(shop->LookWaypoints.size())))];
  walk_to(look.get());
  co_await plat::seconds(kStepWait);
  co_await plat::until([this, look] { return !look || reached(look); });
  if (plat::Animator* a = npcAnimator.get()) a->play("HipWaitAlternative");
  co_await plat::seconds(kVendingUse);
  // Looked up again because several suspensions have passed: the earlier pointer may be out of
  // date, and the store may have opened or closed since.
  shop = ShopVariable::shop();
  show_toast(shop && shop->Open ? kComeBackLater : kClosedAgain);
  const plat::Ref<plat::GameObject> exit =
      shop && !shop->LeaveWaypoints.empty() ? shop->LeaveWaypoints.front() : plat::Ref<plat::GameObject>();
  walk_to(exit.get());
  object().set_tag(std::string(kLeavingTag));
  co_await plat::until([this, exit] { return !exit || reached(exit); });
}

}  // namespace game
