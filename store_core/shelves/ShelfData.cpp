/*
 * Fills one shelf bar from a box, for the player or a restocker, and erases it. Both fills walk
 * the box's slots, wait for itemLerp before each one, book the model into a free slot, give that
 * slot a price record and send the model flying; the filled slots reach the customers' pool at the
 * end. The player's fill looks up the item for each box slot and saves as it goes, while the
 * restocker's settles one item for the whole box first and saves last. Both work in the same
 * fields, such as match, dataUse and tempFilledItems, so two fills must not overlap on one bar.
 */
#include "store_core/shelves/ShelfData.h"

#include <algorithm>
#include <cctype>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/save/SaveStore.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/boxes/SlotListener.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/player/Vosk_CameraController.h"
#include "store_core/player/Vosk_PlayerControllerDemo.h"
#include "store_core/prices/ChangeItemPrice.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/AnimateObject.h"
#include "store_core/shelves/RestockerFill.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"
#include "store_core/tools/InventoryHandler.h"

namespace game {

PLAT_REFLECT(ShelfData) {
  t.field("slots", &ShelfData::slots)
      .field("slotDataL", &ShelfData::slotDataL)
      .field("MaximumItemCanBe", &ShelfData::MaximumItemCanBe)
      .field("promptChildren", &ShelfData::promptChildren)
      .field("promptErase", &ShelfData::promptErase)
      .field("itemPriceChange", &ShelfData::itemPriceChange);
  t.method("StartFillShelfCoroutine", &ShelfData::StartFillShelfCoroutine)
      .method("RemoveShelfContent", &ShelfData::RemoveShelfContent);
}

namespace {

constexpr const char* kEraser = "Eraser";

// True for an empty string as well. The unsigned char parameter matters, since isspace is
// undefined for negative values, which bytes of non-ASCII text can be.
bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The catalogue row of `id` when the unit accepts its category, or nullptr.
const ItemClassData* fitting_row(const std::string& id, const ShelfDataHolder* unit) {
  GlobalVariables* hub = GlobalVariables::hub();
  const DataCreator* catalogue = hub ? hub->itemData.get() : nullptr;
  // Without a catalogue or a unit nothing fits, so a fill places nothing.
  if (!catalogue || !unit) return nullptr;
  const ItemClassData* row = nullptr;
  // find_for_unit hands the row back through its last argument; it is passed on only when the
  // result is Fits.
  return catalogue->find_for_unit(id, unit->Capable, &row) == DataCreator::Fit::Fits ? row : nullptr;
}

// A fill's record step. The slot's own record, when it has one, takes the item's identity and catalogue
// prices and is returned (its selling price stays; the caller may change it); otherwise nullptr.
ItemClass* reuse_record(SlotData& slot, const std::string& id, const ItemClassData& row) {
  // The fills read and write only the first record of a slot, so one record per slot is enough.
  if (slot.ClassList.empty()) return nullptr;
  ItemClass& record = slot.ClassList.front();
  record.ItemID = id;
  record.DefaultPrice = row.DefaultItemPrice;
  record.TolerancePrice = row.TolerancePrice;
  return &record;
}

// A new record for a slot without one, at the selling price given; the slot's own price follows.
void add_record(SlotData& slot, const std::string& id, const ItemClassData& row, float price) {
  ItemClass record;
  record.ItemID = id;
  record.DefaultPrice = row.DefaultItemPrice;
  record.TolerancePrice = row.TolerancePrice;
  record.CurrentPrice = price;
  slot.CurrentPrice = price;
  slot.ClassList.push_back(record);
}

}  // namespace

void ShelfData::on_start() {
  plat::GameObject* parent = object().parent();
  // A bar whose parent carries no unit keeps a null holder, and fitting_row then refuses every
  // item for it.
  holder = parent ? parent->get<ShelfDataHolder>() : nullptr;
  // Destroying the unit takes the bar off this list; a restocker's fill puts it back if it is
  // missing.
  if (ShopVariable* shop = ShopVariable::shop()) shop->CurrentActiveShelfs.emplace_back(this);
}

// ---- the player's fill --------------------------------------------------------------------------------

void ShelfData::StartFillShelfCoroutine() {
  Feedback::sound(kFillSound);  // also when the request is refused below
  GlobalVariables* hub = GlobalVariables::hub();
  // moveProgress stays up until FillShelf ends, so a second press on any bar is dropped without a
  // message.
  if (!hub || hub->moveProgress) return;
  // Only a bar that already has an item limits what may come: a box with a blank id is refused
  // silently, another item with a toast. An empty bar leaves the decision to the unit's accepted
  // categories.
  if (!currentItemHeld.empty()) {
    BoxDataHolder* box = hub->GlobalBoxData.get();
    const std::string id = box ? box->secretItemId : std::string();
    if (blank(id)) return;
    if (id != currentItemHeld) {
      Feedback::toast(kSameItem);
      return;
    }
  }
  hub->moveProgress = true;
  if (stockerUse) {
    Feedback::toast(kEmployeeUsing);
    // Lowered here because FillShelf, which otherwise lowers it, is not started.
    hub->moveProgress = false;
    return;
  }
  playerUse = true;
  start(FillShelf());
}

// Must run before the model's MoveTo, which takes its destination from shelfParent. The slot
// counts as occupied from this booking and not from the landing, so nothing else picks it while
// the item is in the air.
void ShelfData::take_item(plat::GameObject& model, SlotData& target) {
  GlobalVariables* hub = GlobalVariables::hub();
  if (hub) hub->shelfParent = &target.object();
  target.Occupied = true;
  target.myValue = &model;
  // The count goes to the bar the slot names as its parent; this bar is only the fallback.
  ShelfData* bar = target.myParentShelf ? target.myParentShelf.get() : this;
  bar->ItemCurrentlyOccupy += 1;
}

void ShelfData::save_npc_held() {
  // For a unit "U1" and a bar "B2" the key is "U1B2" plus the kNpcHeld suffix, the same key
  // ShelfDataHolder::Restore builds; the two have to change together.
  const std::string U = holder ? holder->UniqueID : std::string();
  plat::SaveStore::current().save(U + object().name() + std::string(SaveKeys::kNpcHeld), npcItemHeld,
                                  SaveKeys::kShelfSlotFile);
}

// Runs at the end of a fill. If the last box slot supplied an item, that item is still in flight
// when its slot joins the pool.
void ShelfData::publish_filled() {
  if (tempFilledItems.empty()) return;
  GlobalVariables* hub = GlobalVariables::hub();
  // Customers test refillProgress before they choose; the slots join the pool within this one step.
  if (hub) hub->refillProgress = true;
  if (ShopVariable* shop = ShopVariable::shop())
    for (const auto& s : tempFilledItems) shop->CurrentShopItems.push_back(s);
  if (hub) hub->refillProgress = false;
}

plat::Routine ShelfData::FillShelf() {
  GlobalVariables* hub = GlobalVariables::hub();
  // The fill holds on to the box it began with, even if the hub's GlobalBoxData changes during the
  // waits.
  const plat::Ref<BoxDataHolder> box = hub ? hub->GlobalBoxData : nullptr;
  tempFilledItems.clear();
  itemAdded = 0;
  foundSomething = false;
  match = false;
  if (hub) {
    Feedback::player_controls(false);
    if (plat::GameObject* fill = hub->Fill.get()) fill->set_active(false);
  }
  // Despite its name, true as soon as one slot is occupied. It has to be taken before the loop,
  // which occupies slots itself, because it decides at the end whether the price panel opens.
  allOccupied = false;
  for (const auto& o : slots)
    if (const SlotData* s = o ? o->get<SlotData>() : nullptr; s && s->Occupied) allOccupied = true;

  // A copy, since the loop suspends and a change to the box's own list would invalidate its
  // iterators.
  const std::vector<plat::Ref<SlotListener>> boxSlots =
      box ? box->slotListeners : std::vector<plat::Ref<SlotListener>>{};
  for (const auto& boxSlotRef : boxSlots) {
    while (GlobalVariables::hub() && GlobalVariables::hub()->itemLerp) co_await plat::next_frame();
    // Resolved after the wait, because the box slot may have been destroyed meanwhile.
    SlotListener* boxSlot = boxSlotRef.get();
    if (!boxSlot || !boxSlot->Occupied) continue;
    foundSomething = true;
    const std::string id = boxSlot->ClassList.empty() ? std::string() : boxSlot->ClassList.front().ItemID;
    const ItemClassData* row = fitting_row(id, holder.get());
    // Each box item takes the first free slot and then breaks out, so with slot 1 occupied and
    // slot 2 free it lands in slot 2. On a full bar the loop runs out and the item stays in the
    // box.
    for (const auto& targetRef : slotDataL) {
      SlotData* target = targetRef.get();
      if (!target) continue;
      if (row) {
        match = true;
        dataUse = *row;
        currentItemHeld = npcItemHeld = id;
        currentType = row->ItemType;
      }
      if (target->Occupied || !match) continue;

      // Checked before take_item, so a box slot without a model leaves the shelf slot and the
      // counters untouched.
      plat::GameObject* model = boxSlot->object().child(1);
      if (!model) {
        plat::Log::error("ShelfData on '" + object().path() + "': box slot '" + boxSlot->object().path() +
                         "' holds no item model");
        break;
      }
      take_item(*model, *target);
      if (!reuse_record(*target, id, dataUse)) {  // a reused record keeps its price
        // A slot without a record takes the first positive price found on the bar, so that new
        // stock matches its neighbours. With records at 0 and 3.5 the new price is 3.5; with no
        // positive price it is the catalogue default.
        foundEarly = false;
        for (const auto& s : slotDataL)
          if (const SlotData* other = s.get();
              other && !other->ClassList.empty() && other->ClassList.front().CurrentPrice > 0.0f) {
            foundEarly = true;
            priceWeRoll = other->ClassList.front().CurrentPrice;
            break;
          }
        add_record(*target, id, dataUse, foundEarly ? priceWeRoll : dataUse.DefaultItemPrice);
      }
      target->SaveCurrentPrice();
      // The box slot is emptied before its own save, and both saves run with no wait between them,
      // so the routine cannot be suspended with only one side written.
      boxSlot->Occupied = false;
      target->SaveMyShelfSlot();
      boxSlot->SaveMyValue();
      // Posed before the flight starts, because the drop aims at the slot's position.
      target->pose_for(currentType);
      tempFilledItems.emplace_back(target);
      // MoveTo raises itemLerp, which makes the next pass of the outer loop wait for this landing.
      model->send_message("MoveTo");
      save_npc_held();
      itemAdded += 1;
      // The box may have been destroyed during the fill, so it is resolved again for each use.
      if (BoxDataHolder* b = box.get()) b->activeOccupiedSlot -= 1;
      break;
    }
  }

  // Fetched again, since the earlier pointer may not have outlived the waits.
  hub = GlobalVariables::hub();
  if (hub) {
    hub->moveProgress = false;
    Feedback::player_controls(true);
  }
  // Four outcomes, tested in this order: something was placed, the item fits but no slot took it,
  // the unit does not accept it, or the box had no occupied slot. Three placed items show the
  // first text followed by 3.
  if (itemAdded >= 1)
    Feedback::toast(std::string(kAdded) + std::to_string(itemAdded));
  else if (foundSomething && match)
    Feedback::toast(kFull);
  else if (foundSomething)
    Feedback::toast(kCantPlace);
  else
    Feedback::toast(kEmptyBox);
  if (!allOccupied)
    if (ChangeItemPrice* panel = itemPriceChange.get()) panel->CallChange();
  if (BoxDataHolder* b = box.get()) b->CheckCountValues();
  // Must come before the clear, as it reads tempFilledItems.
  publish_filled();
  tempFilledItems.clear();
  playerUse = false;
}

// ---- the restocker's fill -----------------------------------------------------------------------------

void ShelfData::NPC_FILL(plat::Ref<BoxDataHolder> npcBox, plat::Ref<plat::Component> stocker) {
  start(NPC_Fill_Shelf(npcBox, stocker));
}

plat::Routine ShelfData::NPC_Fill_Shelf(plat::Ref<BoxDataHolder> npcBox, plat::Ref<plat::Component> stocker) {
  tempFilledItems.clear();
  cachedSlotListeners.clear();
  if (BoxDataHolder* b = npcBox.get()) cachedSlotListeners = b->slotListeners;
  itemAdded = 0;
  foundSomething = match = allOccupied = false;

  // Compares the box's first record with npcItemHeld, so it has to run before the match below
  // overwrites that field. noMatch later decides whether reused records are repriced.
  for (const auto& s : cachedSlotListeners)
    if (const SlotListener* l = s.get(); l && !l->ClassList.empty()) {
      if (l->ClassList.front().ItemID != npcItemHeld) noMatch = true;
      break;
    }
  // The first non-empty id stands for the whole box; every item placed below is booked under it.
  globalID.clear();
  for (const auto& s : cachedSlotListeners)
    if (const SlotListener* l = s.get(); l && !l->ClassList.empty() && !l->ClassList.front().ItemID.empty()) {
      globalID = l->ClassList.front().ItemID;
      break;
    }
  if (const ItemClassData* row = fitting_row(globalID, holder.get())) {
    match = true;
    dataUse = *row;
    currentItemHeld = npcItemHeld = globalID;
    currentType = row->ItemType;
    toleranceWeKnow = row->TolerancePrice;
  }

  // A local copy, because cachedSlotListeners is a member and could be changed while this routine
  // waits.
  const std::vector<plat::Ref<SlotListener>> walk = cachedSlotListeners;
  // The flag is tested before the first wait, so with nothing in flight the first item leaves at
  // once. A flight takes about 0.37 s plus frames, so a 0.5 s poll normally finds it landed and
  // the fill places roughly two items a second.
  for (const auto& boxSlotRef : walk) {
    while (GlobalVariables::hub() && GlobalVariables::hub()->itemLerp) co_await plat::seconds(kStockerPoll);
    SlotListener* boxSlot = boxSlotRef.get();
    if (!boxSlot || !boxSlot->Occupied) continue;
    foundSomething = true;
    if (!match) continue;
    SlotData* target = nullptr;
    for (const auto& t : slotDataL)
      if (SlotData* s = t.get(); s && !s->Occupied) {
        target = s;
        break;
      }
    // The bar is full; the remaining items stay in the box.
    if (!target) continue;
    plat::GameObject* model = boxSlot->object().child(1);
    AnimateObject* flight = model ? model->get<AnimateObject>() : nullptr;
    // Tested before anything is booked, because MoveTo is called on this component directly.
    if (!flight) {
      plat::Log::error("ShelfData on '" + object().path() + "': box slot '" + boxSlot->object().path() +
                       "' holds no item model that can fly");
      continue;
    }
    take_item(*model, *target);
    // A reused record keeps its price unless the restocker brought a different item; then it is
    // set to tolerance minus 1, the price a new record gets. A tolerance of 6 gives 5.
    if (ItemClass* record = reuse_record(*target, globalID, dataUse)) {
      if (noMatch) {
        NPCTemp_Price = record->TolerancePrice - 1.0f;
        record->CurrentPrice = target->CurrentPrice = NPCTemp_Price;
      }
    } else {
      add_record(*target, globalID, dataUse, toleranceWeKnow - 1.0f);
    }
    boxSlot->Occupied = false;
    target->pose_for(currentType);
    tempFilledItems.emplace_back(target);
    save_npc_held();
    flight->MoveTo();
    itemAdded += 1;
    if (BoxDataHolder* b = npcBox.get()) b->activeOccupiedSlot -= 1;
  }

  if (itemAdded >= 1) Feedback::toast(std::string(kStocked) + std::to_string(itemAdded));
  if (BoxDataHolder* b = npcBox.get()) b->CheckCountValues();
  // The component is reached through its RestockerFill interface; the cast gives null, and no
  // hand-off, if it is gone or does not implement it.
  if (auto* s = dynamic_cast<RestockerFill*>(stocker.get())) s->CheckOurBox();
  stockerUse = false;
  // Lifts the block that makes DestroyShelfy refuse while a restocker is at work.
  if (ShelfDataHolder* unit = holder.get()) unit->currentlyNoDestroy = false;
  if (!slotDataL.empty())
    if (SlotData* first = slotDataL.front().get()) first->SaveSimplePrice();
  if (BoxDataHolder* b = npcBox.get()) b->destroyerRoutine = b->start(b->SaveMyBox());
  // The routine takes the list by value, so its copy lives through the waits, and its saves are
  // done before start() returns.
  start(SaveMyShelfSlotsOverTime(slotDataL));
  publish_filled();

  while (GlobalVariables::hub() && GlobalVariables::hub()->stockerProgress) co_await plat::next_frame();
  if (ShopVariable* shop = ShopVariable::shop()) {
    auto& bars = shop->CurrentActiveShelfs;
    const bool listed =
        std::any_of(bars.begin(), bars.end(), [this](const auto& b) { return b.get() == this; });
    // Added only when missing, so the bar is not listed twice.
    if (!listed) bars.emplace_back(this);
  }
  // The one place noMatch is lowered, so it stays up through the stockerProgress wait.
  noMatch = false;
}

plat::Routine ShelfData::SaveMyShelfSlotsOverTime(std::vector<plat::Ref<SlotData>> slotsToSave) {
  // Every slot's item and price are written now, in the step the fill ends; the 0.3 s pace per slot is
  // kept so that the routine lasts as long as callers expect.
  for (const auto& s : slotsToSave)
    if (SlotData* slot = s.get()) {
      slot->SaveMyShelfSlot();
      slot->save_own_price();
    }
  // One wait per list entry, null ones included: four slots keep the routine alive for at least
  // 1.2 s.
  for (std::size_t i = 0; i < slotsToSave.size(); ++i) co_await plat::seconds(kSlotSaveSpacing);
}

// ---- the erase ----------------------------------------------------------------------------------------

void ShelfData::RemoveShelfContent() {
  GlobalVariables* hub = GlobalVariables::hub();
  if (hub) {
    Feedback::player_controls(false);
    if (plat::GameObject* hud = hub->HUD.get()) hud->set_active(false);
  }
  // The swing plays only with the eraser in hand; the erase itself does not depend on the tool.
  if (*InventoryHandler::currentInventoryItem == kEraser)
    if (const auto& tool = *InventoryHandler::inventoryClass; tool)
      if (plat::Animator* a = tool->ItemAnimator.get()) a->play(tool->ActionClip);
  // Lets the next fill bring a different item.
  currentItemHeld.clear();

  ShopVariable* shop = ShopVariable::shop();
  for (const auto& o : slots) {
    SlotData* slot = o ? o->get<SlotData>() : nullptr;
    if (!slot || !slot->Occupied) continue;
    slot->DeleteSlotPrice();
    slot->Occupied = false;
    // Dropping the record means the next fill goes through add_record and prices the slot anew.
    // Slots that were already empty are skipped and keep their record.
    slot->ClassList.clear();
    slot->CurrentPrice = 0.0f;
    ItemCurrentlyOccupy -= 1;
    if (shop) {
      // The slot leaves the customers' pool before its model is destroyed.
      auto& pool = shop->CurrentShopItems;
      auto it = std::find_if(pool.begin(), pool.end(), [slot](const auto& r) { return r.get() == slot; });
      if (it != pool.end()) pool.erase(it);
    }
    // If the model is still flying, its on_destroy lowers itemLerp, so waiting fills go on.
    if (plat::GameObject* model = slot->myValue.get()) plat::destroy(model);
    slot->myValue = nullptr;
  }

  // A unit destroy erases its bars: it shows its own messages and gives the controls back itself.
  if (hub && hub->shelfDestroy) return;
  Feedback::toast(kErased);
  if (hub) {
    Feedback::player_controls(true);
    if (plat::GameObject* hud = hub->HUD.get()) hud->set_active(true);
  }
}

}  // namespace game
