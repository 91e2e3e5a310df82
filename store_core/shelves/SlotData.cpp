/*
 * Keeps one shelf place's price, item id and pose in step between memory, the shelf-slot save file
 * and the two price tags. Every save key starts with the unit's identity, found by climbing the
 * hierarchy, followed by a bar or slot name. The start pose must be recorded before a rotation is
 * asked for, because both poses are built from it. Price changes go through CurrentPrice first;
 * the save methods then write it out and refresh the tags.
 */
#include "store_core/shelves/SlotData.h"

#include "platform/core/Log.h"
#include "platform/save/SaveStore.h"
#include "store_core/prices/PriceSet.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"

namespace game {

PLAT_REFLECT(SlotData) {
  t.field("needRotate", &SlotData::needRotate)
      .field("myParentShelf", &SlotData::myParentShelf)
      .required()
      .field("myPriceSetParent01", &SlotData::myPriceSetParent01)
      .required()
      .field("myPriceSetParent02", &SlotData::myPriceSetParent02)
      .required();
  t.method("SaveMyShelfSlot", &SlotData::SaveMyShelfSlot)
      .method("SaveCurrentPrice", &SlotData::SaveCurrentPrice)
      .method("SaveSimplePrice", &SlotData::SaveSimplePrice)
      .method("DeleteSlotPrice", &SlotData::DeleteSlotPrice)
      .method("DeleteSlotPriceNPC", &SlotData::DeleteSlotPriceNPC)
      .method("RotateDefault", &SlotData::RotateDefault)
      .method("RotateCool", &SlotData::RotateCool)
      .method("LoadMyPrice", &SlotData::LoadMyPrice);
}

namespace {
plat::SaveStore& store() { return plat::SaveStore::current(); }
constexpr std::string_view kFile = SaveKeys::kShelfSlotFile;
}  // namespace

// Until this has run, CoolPosition is the origin, so either rotation would move the slot there.
void SlotData::on_start() {
  unit();
  CoolRotation = transform().local_rotation();
  CoolPosition = transform().local_position();
}

// Starts at the parent and climbs two more steps: group, bar, root. The result is kept once found;
// a miss is looked up again on the next call.
game::ShelfDataHolder* SlotData::unit() {
  if (!ShelfDataHolder) {
    plat::GameObject* o = object().parent();
    for (int i = 1; i < 3 && o; ++i) o = o->parent();
    if (o) ShelfDataHolder = o->get<game::ShelfDataHolder>();
  }
  return ShelfDataHolder.get();
}

std::string SlotData::unit_id() {
  const game::ShelfDataHolder* u = unit();
  return u ? u->UniqueID : std::string();
}

std::string SlotData::bar_name() const {
  const ShelfData* bar = myParentShelf.get();
  return bar ? bar->object().name() : std::string();
}

void SlotData::show_price() {
  if (PriceSet* tag = myPriceSetParent01.get()) tag->UpdatePrice(CurrentPrice);
  if (PriceSet* tag = myPriceSetParent02.get()) tag->UpdatePrice(CurrentPrice);
}

void SlotData::SaveMyShelfSlot() {
  if (ClassList.empty()) return;
  store().save(unit_id() + object().name(), ClassList.front().ItemID, kFile);
}

// With unit "7", bar "BarA" and slot "Slot3" this writes "7BarA_globalPrice" and
// "7Slot3_currentPrice". The names are joined without a separator. An empty slot is priced too;
// only the record update needs a record.
void SlotData::SaveCurrentPrice() {
  const std::string U = unit_id();
  store().save(U + bar_name() + std::string(SaveKeys::kGlobalPrice), CurrentPrice, kFile);
  store().save(U + object().name() + std::string(SaveKeys::kCurrentPrice), CurrentPrice, kFile);
  if (!ClassList.empty()) ClassList.front().CurrentPrice = CurrentPrice;
  show_price();
}

// The slot's own key keeps its former price: after saving 5 and then 6 here, the bar key holds 6
// and the slot key still 5.
void SlotData::SaveSimplePrice() {
  store().save(unit_id() + bar_name() + std::string(SaveKeys::kGlobalPrice), CurrentPrice, kFile);
  show_price();
}

void SlotData::save_own_price() {
  if (ClassList.empty()) return;
  store().save(unit_id() + object().name() + std::string(SaveKeys::kCurrentPrice), CurrentPrice, kFile);
}

// CurrentPrice, the record and the bar's price key stay as they are.
void SlotData::DeleteSlotPrice() {
  const std::string US = unit_id() + object().name();
  store().remove(US + std::string(SaveKeys::kCurrentPrice), kFile);
  store().remove(US, kFile);
}

void SlotData::DeleteSlotPriceNPC() {
  store().remove(unit_id() + object().name(), kFile);
  if (ShelfData* bar = myParentShelf.get()) {
    bool any = false;
    // Occupied decides, not ClassList, because a picked slot still has its record entry.
    for (const auto& o : bar->slots)
      if (const SlotData* s = o ? o->get<SlotData>() : nullptr; s && s->Occupied) any = true;
    if (!any) bar->currentItemHeld.clear();
  }
  someoneDesire = false;
}

// Only the height is replaced: a start position of (0.2, 0.9, 0.1) becomes (0.2, 1.3, 0.1).
void SlotData::RotateDefault() {
  transform().set_local_position(plat::Vec3(CoolPosition.x, kUprightHeight, CoolPosition.z));
  transform().set_local_rotation(plat::Quat(1, 0, 0, 0));
}

void SlotData::RotateCool() {
  transform().set_local_rotation(CoolRotation);
  transform().set_local_position(CoolPosition);
}

// A type other than these two leaves the pose of the previous item in place.
void SlotData::pose_for(const std::string& type) {
  if (!needRotate) return;
  if (type == "Beverages")
    RotateDefault();
  else if (type == "Fridge")
    RotateCool();
}

// Reads nothing from the store, so CurrentPrice must be set beforehand.
void SlotData::LoadMyPrice() { show_price(); }

}  // namespace game
