#pragma once
// One shelf bar of a unit: a direct child of the unit's root with its row of slots. Goods reach it from
// the player's carried box (StartFillShelfCoroutine) or from a restocker's box (NPC_FILL); the player can
// erase it (RemoveShelfContent). Every placed item flies into its slot (AnimateObject.MoveTo), one at a
// time in the whole store (GlobalVariables.itemLerp); filled slots join the customers' pool
// (ShopVariable.CurrentShopItems) when the fill ends.
//
// Claims: playerUse while the player's fill runs, stockerUse while a restocker works on the bar.
// Saves in "shelfSlot.zqs": U+B+"npcHeld" after every placed item; the slot keys through SlotData.
// The player's fill saves each slot as its item is placed. The restocker's fill saves, when it ends, the
// bar price, every slot's item and price and the box's emptied slots, all in that same step, so a day
// restart or a killed game never finds an item both in the box and on the shelf, or in neither.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"
#include "store_core/catalogue/ItemClassData.h"

namespace game {

class BoxDataHolder;
class ChangeItemPrice;
class ShelfDataHolder;
class SlotData;
class SlotListener;

class ShelfData : public plat::Component {
  PLAT_COMPONENT(ShelfData)

  static constexpr int kFillSound = 6;
  static constexpr float kStockerPoll = 0.5f;      // the restocker's fill tests itemLerp this often
  static constexpr float kSlotSaveSpacing = 0.3f;  // the timed slot saving's pace

  // Toasts.
  static constexpr const char* kSameItem = "需要相同的物品!";
  static constexpr const char* kEmployeeUsing = "AN EMPLOYEE USING THIS SHELF! PLEASE WAIT!";
  static constexpr const char* kAdded = "添加项目 x";  // followed by the count
  static constexpr const char* kFull = "货架已满";
  static constexpr const char* kCantPlace = "THIS ITEM CANT BE PLACED HERE";
  static constexpr const char* kEmptyBox = "空盒子";
  static constexpr const char* kStocked = "已添加库存商品 x";  // followed by the count
  static constexpr const char* kErased = "SHELF ERASED!";

  std::vector<plat::Ref<plat::GameObject>> slots;  // scene: the bar's slot objects
  std::vector<plat::Ref<SlotData>> slotDataL;      // scene: slots in fill order
  plat::Ref<plat::GameObject> promptChildren;  // scene: the bar's fill prompt (a child with SetClick "Fill")
  plat::Ref<plat::GameObject> promptErase;  // scene: the bar's erase prompt (a child with SetClick "Erase")
  plat::Ref<ShelfDataHolder> holder;        // run-time: the unit on the bar's parent object
  int MaximumItemCanBe = 0;                 // scene
  int ItemCurrentlyOccupy = 0;
  bool foundSomething = false;  // a fill's box had at least one item
  int itemAdded = 0;            // items a fill placed
  bool match = false;           // the box item's category is accepted by the unit
  ItemClassData dataUse;        // the catalogue row of the matched item
  std::string currentItemHeld;  // the item on the bar now; "" when empty
  std::string npcItemHeld;      // the item restockers bring for the bar; outlives emptying
  std::string currentType;      // the matched item's category (chooses the slot pose)
  float priceWeRoll = 0.0f;     // player fill: the first positive price on the bar
  float NPCTemp_Price = 0.0f;   // restocker fill: tolerance price - 1 for a reused record
  float toleranceWeKnow = 0.0f;
  bool foundEarly = false;
  bool allOccupied = false;  // player fill: the bar held an item when the fill began
  bool stockerUse = false;
  bool playerUse = false;
  bool noMatch = false;  // restocker fill: the box item differs from npcItemHeld
  std::string globalID;  // restocker fill: the box's item
  plat::Ref<ChangeItemPrice>
      itemPriceChange;  // scene: the price-tag button opened after an empty bar is filled
  std::vector<plat::Ref<SlotData>> tempFilledItems;
  std::vector<plat::Ref<SlotListener>> cachedSlotListeners;

  // The player's Fill button: checks, claims the bar and starts FillShelf.
  void StartFillShelfCoroutine();
  plat::Routine FillShelf();
  // The restocker at the unit with its box: starts NPC_Fill_Shelf (its first step runs before this returns).
  // When the fill ends it hands off to the restocker (RestockerFill) if the component is one.
  void NPC_FILL(plat::Ref<BoxDataHolder> npcBox, plat::Ref<plat::Component> stocker);
  plat::Routine NPC_Fill_Shelf(plat::Ref<BoxDataHolder> npcBox, plat::Ref<plat::Component> stocker);
  // The erase button, and the unit destroy for every bar.
  void RemoveShelfContent();
  // Saves every slot's item and price, then keeps its 0.3 s pace per slot.
  plat::Routine SaveMyShelfSlotsOverTime(std::vector<plat::Ref<SlotData>> slotsToSave);

  void on_start() override;

 private:
  // Books the item model into `target` (the destination of the next flight).
  void take_item(plat::GameObject& model, SlotData& target);
  void publish_filled();
  void save_npc_held();
};

}  // namespace game
