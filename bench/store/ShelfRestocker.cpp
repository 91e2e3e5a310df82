/*
 * Notes at construction which item each filled slot holds; restock() then walks that list and
 * rebuilds the model, record and bar bookkeeping of the slots a pick has emptied. The list is not
 * extended later, so a slot that was empty at construction stays out of it. The catalogue is asked
 * again on each pass, so model and prices come from its current row.
 */
#include "bench/store/ShelfRestocker.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"

namespace storebench {

ShelfRestocker::ShelfRestocker(plat::World& world) {
  for (game::ShelfDataHolder* unit : world.find_objects_of_type<game::ShelfDataHolder>())
    for (const plat::Ref<plat::GameObject>& so : unit->slots) {
      game::SlotData* s = so ? so->get<game::SlotData>() : nullptr;
      if (s && s->myValue && !s->ClassList.empty()) slots_.push_back({s, s->ClassList.front().ItemID});
    }
}

int ShelfRestocker::restock() {
  game::GlobalVariables* hub = game::GlobalVariables::hub();
  game::ShopVariable* shop = game::ShopVariable::shop();
  const game::DataCreator* catalogue = hub ? hub->itemData.get() : nullptr;
  if (!shop || !catalogue) return 0;
  int n = 0;
  for (const Stocked& k : slots_) {
    game::SlotData* s = k.slot.get();
    // A pick leaves the record with its price and an empty item; a reservation keeps the item.
    if (!s || s->myValue || s->someoneDesire || s->ClassList.empty() || !s->ClassList.front().ItemID.empty())
      continue;
    // An item without a catalogue row or model is passed over; its slot stays in the list and is
    // tried again on the next call.
    const game::ItemClassData* row = catalogue->find_item(k.item);
    if (!row || !row->ModellItem) continue;
    s->pose_for(row->ItemType);
    plat::GameObject* model = plat::world().instantiate(*row->ModellItem, &s->object());
    model->transform().set_local_scale(plat::Vec3(1, 1, 1));
    s->myValue = model;
    s->Occupied = true;
    game::ItemClass& record = s->ClassList.front();
    record.ItemID = k.item;
    record.DefaultPrice = row->DefaultItemPrice;
    record.TolerancePrice = row->TolerancePrice;
    // Balances the decrement that NPC::GetItems makes on setting out: a bar at 5 drops to 4 with
    // the pick and returns to 5 here.
    if (game::ShelfData* bar = s->myParentShelf.get()) {
      bar->currentItemHeld = k.item;
      bar->ItemCurrentlyOccupy += 1;
    }
    s->SaveMyShelfSlot();
    // Customers test refillProgress before they choose; the slot joins the pool within this step.
    hub->refillProgress = true;
    shop->CurrentShopItems.emplace_back(s);
    hub->refillProgress = false;
    ++n;
  }
  restocked_ += n;
  return n;
}

}  // namespace storebench
