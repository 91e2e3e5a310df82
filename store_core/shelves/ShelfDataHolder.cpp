/*
 * Runs a shelf unit from placement to removal: it registers a new unit or restores a saved one
 * with its stock, starts a move, and destroys the unit. A unit placed new registers in on_create;
 * the others decide in Spawn after a short wait, and registered_ keeps the first kind from
 * registering twice. Restore rebuilds each stocked slot and updates the counters and held items of
 * its ShelfData bar. Destruction erases the bars one at a time through ShelfData, then hands
 * refund, shrinking and removal to FixtureLifecycle. UniqueID begins the unit's save keys, so a
 * unit without one stays out of the save.
 */
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/save/ObjectKinds.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/save/SaveStore.h"
#include "store_core/build/FixtureLifecycle.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/prices/PriceSet.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/SlotData.h"

namespace game {

bool ShelfDataHolder::is_kind(std::string_view kind) const { return ObjectKinds::is_shelf_unit(kind); }

PLAT_REFLECT(ShelfDataHolder) {
  t.field("UniqueID", &ShelfDataHolder::UniqueID)
      .field("slots", &ShelfDataHolder::slots)
      .field("shelfBars", &ShelfDataHolder::shelfBars)
      .field("instiatedItem", &ShelfDataHolder::instiatedItem)
      .field("Capable", &ShelfDataHolder::Capable)
      .field("myType", &ShelfDataHolder::myType)
      .field("arriveWaypoint", &ShelfDataHolder::arriveWaypoint);
  t.method("MoveShelf", &ShelfDataHolder::MoveShelf).method("DestroyShelfy", &ShelfDataHolder::DestroyShelfy);
}

namespace {
plat::SaveStore& store() { return plat::SaveStore::current(); }
// The string_view is converted because std::string has no + for it before C++26.
std::string key(const std::string& a, std::string_view b) { return a + std::string(b); }
}  // namespace

// ---- move and destroy ----------------------------------------------------------------------------------

void ShelfDataHolder::MoveShelf() {
  const ShopVariable* shop = ShopVariable::shop();
  // With no ShopVariable the shop counts as closed and the move goes ahead.
  if (shop && shop->Open) {
    Feedback::toast(std::string(kMoveWhileOpen));
    return;
  }
  FixtureLifecycle::begin_move(object(), myType);
}

void ShelfDataHolder::SaveObjectData() {
  if (UniqueID.empty()) return;  // a unit without identity keeps out of the save
  FixtureLifecycle::save_pose(UniqueID, object());
}

void ShelfDataHolder::DestroyShelfy() {
  GlobalVariables* hub = GlobalVariables::hub();
  // shelfDestroy is shared by the store, so a request made while a unit is being destroyed is
  // dropped without a message.
  if (!hub || hub->shelfDestroy) return;
  // Set while a restocker works here; the end of its fill on one of the bars clears it.
  if (currentlyNoDestroy) {
    Feedback::toast(kRestockerUsing);
    return;
  }
  destroyProgress = true;
  // Must be up before the routine starts, since RemoveShelfContent tests it to leave out its own
  // toast and to keep the controls off.
  hub->shelfDestroy = true;
  start(DestroyShelf());
}

plat::Routine ShelfDataHolder::DestroyShelf() {
  // Walks a copy, because the routine suspends between bars and shelfBars could change meanwhile.
  for (const auto& b : std::vector<plat::Ref<ShelfData>>(shelfBars)) {
    if (ShelfData* bar = b.get()) {
      bar->RemoveShelfContent();
      // Taking the bar off the active list stops other code from finding it there while the rest
      // of the unit is still being erased.
      if (ShopVariable* shop = ShopVariable::shop()) std::erase(shop->CurrentActiveShelfs, b);
    }
    co_await plat::seconds(kBarEraseSpacing);
  }
  const std::string kind = FixtureLifecycle::kind_of(myType);
  FixtureLifecycle::sweep_and_refund(UniqueID, kind);
  FixtureLifecycle::start_shrink(object(), kDestroyed);
  // The wait equals the length of the shrink, so the object is removed only once that has run.
  co_await plat::seconds(FixtureLifecycle::kShrinkSeconds);
  FixtureLifecycle::finish_removal(object(), kind);
}

// ---- restore or register ------------------------------------------------------------------------------

void ShelfDataHolder::on_create() {
  // A unit placed new saves itself at once, in the frame its crate leaves the save.
  if (instiatedItem && !UniqueID.empty()) {
    Register();
    registered_ = true;
  }
}

void ShelfDataHolder::on_start() { start(Spawn()); }

plat::Routine ShelfDataHolder::Spawn() {
  co_await plat::seconds(kSpawnWait);
  // Past this point, a unit is restored only if shelf data is saved and it was not placed new. The
  // rest register, including a new unit that got its UniqueID only after on_create.
  if (registered_) co_return;
  if (UniqueID.empty()) {
    // Keys of "" would be shared by every unit without an identity: such a unit keeps out of the save.
    plat::Log::info("ShelfDataHolder on '" + object().path() +
                    "' has no UniqueID: neither restored nor saved");
    co_return;
  }
  // Everything below runs in this one step, so nobody sees a half-restored unit.
  if (store().exists(SaveKeys::kShelfData) && !instiatedItem)
    Restore();
  else
    Register();
}

void ShelfDataHolder::Register() {
  FixtureLifecycle::register_new(UniqueID, FixtureLifecycle::kind_of(myType), object());
}

void ShelfDataHolder::Restore() {
  // A missing key gives the origin and, below, the identity rotation.
  transform().set_position(store().load_or(key(UniqueID, SaveKeys::kPos), plat::Vec3(0, 0, 0)));
  transform().set_rotation(store().load_or(key(UniqueID, SaveKeys::kRot), plat::Quat(1, 0, 0, 0)));

  GlobalVariables* hub = GlobalVariables::hub();
  const DataCreator* catalogue = hub ? hub->itemData.get() : nullptr;
  ShopVariable* shop = ShopVariable::shop();
  constexpr std::string_view file = SaveKeys::kShelfSlotFile;

  for (const auto& slotObject : slots) {
    plat::GameObject* so = slotObject.get();
    SlotData* slot = so ? so->get<SlotData>() : nullptr;
    if (!slot) continue;
    ShelfData* bar = slot->myParentShelf.get();
    // For a unit "U1", bar "B2" and slot "S3", UB is "U1B2" and US is "U1S3". The slot key leaves
    // out the bar, so slot names must differ across the whole unit, not just within a bar.
    const std::string B = bar ? bar->object().name() : std::string();
    const std::string UB = UniqueID + B;
    const std::string US = UniqueID + so->name();

    // The bar's restock item, read for every slot of the bar, stocked or not.
    std::optional<std::string> npcHeld;
    if (store().exists(key(UB, SaveKeys::kNpcHeld), file)) {
      npcHeld = store().load<std::string>(key(UB, SaveKeys::kNpcHeld), file);
      if (bar && npcHeld) bar->npcItemHeld = *npcHeld;
    }

    if (!store().exists(US, file)) continue;
    itemId = store().load_or(US, std::string(), file);
    const ItemClassData* row = catalogue ? catalogue->find_item(itemId) : nullptr;
    if (!row) {  // an empty or unknown item: the slot stays empty, outside the pool; its key stays
      if (!itemId.empty())
        plat::Log::info("ShelfDataHolder '" + UniqueID + "': slot '" + so->name() + "' holds \"" + itemId +
                        "\", which the catalogue does not have; it stays empty");
      continue;
    }
    // Tested before the slot is changed, so a row without a model leaves the slot unoccupied and
    // out of the pool.
    if (!row->ModellItem) {
      plat::Log::error("ShelfDataHolder on '" + object().path() + "': the catalogue row '" + itemId +
                       "' has no model; slot '" + so->name() + "' stays empty");
      continue;
    }

    slot->pose_for(row->ItemType);
    plat::GameObject* model = plat::world().instantiate(*row->ModellItem, so);
    model->transform().set_local_scale(plat::Vec3(1, 1, 1));
    slot->myValue = model;
    slot->Occupied = true;

    if (bar) {
      // The saved restock item wins over the one on the shelf, as they can differ.
      bar->npcItemHeld = npcHeld ? *npcHeld : row->ItemNameENG;
      // The player's fill compares this with the box's item id, so ItemNameENG has to hold that
      // same id.
      bar->currentItemHeld = row->ItemNameENG;
      bar->ItemCurrentlyOccupy += 1;
    }

    // The slot's own saved price wins, then the bar's, then the catalogue default. With a default
    // of 2, a bar price of 3 and a slot price of 2.5 the result is 2.5; without the slot price it
    // is 3. Presence decides, so a saved 0 counts as a price.
    float price = row->DefaultItemPrice;
    if (auto p = store().load<float>(key(US, SaveKeys::kCurrentPrice), file))
      price = *p;
    else if (auto g = store().load<float>(key(UB, SaveKeys::kGlobalPrice), file))
      price = *g;

    ItemClass record;
    record.ItemID = itemId;
    record.DefaultPrice = row->DefaultItemPrice;
    record.TolerancePrice = row->TolerancePrice;
    record.CurrentPrice = price;
    slot->CurrentPrice = price;
    tempAdder = record;
    slot->ClassList.push_back(record);
    slot->LoadMyPrice();
    // Joins the pool last, when model, record and price are in place.
    if (shop) shop->CurrentShopItems.emplace_back(slot);
  }
}

}  // namespace game
