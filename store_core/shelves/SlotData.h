#pragma once
// One place on a shelf bar; it holds at most one item model. Its record is entry 0 of ClassList (the
// item, its catalogue prices and its selling price). A customer's pick leaves the record with an empty
// ItemID and the selling price CurrentPrice, which outlives the item; only the bar erase empties it.
//
// Save keys in "shelfSlot.zqs" (U the unit's UniqueID, B the bar's object name, S this slot's object name):
//   U+S item id, U+S+"_currentPrice" the slot's price, U+B+"_globalPrice" the bar's last saved price.
//
// The slot object's third ancestor (slot -> group -> bar -> unit root) carries the unit.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"
#include "store_core/catalogue/ItemClass.h"

namespace game {

class PriceSet;
class ShelfData;
class ShelfDataHolder;

class SlotData : public plat::Component {
  PLAT_COMPONENT(SlotData)

  static constexpr float kUprightHeight = 1.3f;  // local height of an upright "Beverages" item

  std::vector<ItemClass> ClassList;                  // the slot record, entry 0 only
  bool Occupied = false;                             // an item model sits in the slot
  bool someoneDesire = false;                        // a customer has reserved the slot
  bool needRotate = false;                           // scene: the slot changes its pose by item category
  plat::Quat CoolRotation{1, 0, 0, 0};               // run-time: the local rotation when the slot started
  plat::Vec3 CoolPosition{0, 0, 0};                  // run-time: the local position when the slot started
  plat::Ref<game::ShelfDataHolder> ShelfDataHolder;  // run-time: the unit on the third ancestor
  plat::Ref<ShelfData> myParentShelf;                // scene: the slot's bar
  float CurrentPrice = 0.0f;
  plat::Ref<PriceSet> myPriceSetParent01;  // scene: first price tag showing this slot's price
  plat::Ref<PriceSet> myPriceSetParent02;  // scene: second price tag (may be the first)
  plat::Ref<plat::GameObject> myValue;     // run-time: the item model in the slot

  // U+S := the record's ItemID (nothing without a record).
  void SaveMyShelfSlot();
  // U+B+"_globalPrice" and U+S+"_currentPrice" := CurrentPrice; the record takes it; both tags show it.
  void SaveCurrentPrice();
  // U+B+"_globalPrice" := CurrentPrice; both tags show it; the record is left alone.
  void SaveSimplePrice();
  // Deletes U+S+"_currentPrice" and U+S.
  void DeleteSlotPrice();
  // A customer took the item (the caller cleared Occupied first): deletes U+S, empties the bar's
  // currentItemHeld when no slot of the bar holds an item, and clears someoneDesire.
  void DeleteSlotPriceNPC();
  // Upright at local height 1.3 with no rotation ("Beverages").
  void RotateDefault();
  // Back to the pose recorded at start ("Fridge").
  void RotateCool();
  // The pose for an item of `type` when the slot turns by category (needRotate); others keep theirs.
  void pose_for(const std::string& type);
  // Both tags show CurrentPrice.
  void LoadMyPrice();

  // U+S+"_currentPrice" := CurrentPrice alone (the restocker's timed slot saving).
  void save_own_price();
  // The unit's identity, the bar's and this slot's object names ("" when missing).
  std::string unit_id();
  std::string bar_name() const;

  void on_start() override;

 private:
  void show_price();
  game::ShelfDataHolder* unit();
};

}  // namespace game
