#pragma once
// Every save key of the store and the files they live in. A per-object key is the object's UniqueID
// followed by a suffix or one of its parts' object names, with no separator: id + SaveKeys::kPos.
//
// Default file ("save.zqs")                         type          when absent
//   "Balance"                                       float         the balance in memory stays
//   "StoreLevel"                                    int           1
//   "XPFill"                                        float         0
//   "Tutorial"                                      bool          read by existence only: first run
//   "ShopName"                                      string        "My Shop"
//   "ShopExpanded", "ShopExpandedLV2"               bool          the flag in memory stays
//   "CanColor"                                      bool          false
//   "ShopColor"                                     colour        the shop material keeps its colour
//   "bigBoxData", "prefabData", "shelfData"         string list   the list in memory stays; nothing restored
//   U + "myType"                                    string        must exist for every listed identifier
//   U + "pos"                                       3-vector      fixtures: zero; boxes: a random spawn point
//   U + "rot"                                       rotation      identity
// "shelfSlot.zqs" (U a shelf unit, S a slot, B a bar): U+S (string), U+S+"_currentPrice" (float),
//   U+B+"_globalPrice" (float), U+B+"npcHeld" (string).
// "slotData.zqs" (U a stock box, S a box slot): U+S (string).
#include <string_view>

#include "platform/save/SaveStore.h"

namespace game {

struct SaveKeys {
  // The save files. The default file is the save store's default (named so when the game loads).
  static constexpr std::string_view kDefaultFile = "save.zqs";
  static constexpr std::string_view kShelfSlotFile = "shelfSlot.zqs";
  static constexpr std::string_view kSlotDataFile = "slotData.zqs";

  static constexpr std::string_view kBalance = "Balance";
  static constexpr std::string_view kStoreLevel = "StoreLevel";
  static constexpr std::string_view kXPFill = "XPFill";
  static constexpr std::string_view kTutorial = "Tutorial";
  static constexpr std::string_view kShopName = "ShopName";
  static constexpr std::string_view kShopExpanded = "ShopExpanded";
  static constexpr std::string_view kShopExpandedLV2 = "ShopExpandedLV2";
  static constexpr std::string_view kCanColor = "CanColor";
  static constexpr std::string_view kShopColor = "ShopColor";
  static constexpr std::string_view kBigBoxData = "bigBoxData";
  static constexpr std::string_view kPrefabData = "prefabData";
  static constexpr std::string_view kShelfData = "shelfData";

  // Suffixes after an object's identifier.
  static constexpr std::string_view kMyType = "myType";
  static constexpr std::string_view kPos = "pos";
  static constexpr std::string_view kRot = "rot";
  static constexpr std::string_view kCurrentPrice = "_currentPrice";
  static constexpr std::string_view kGlobalPrice = "_globalPrice";
  static constexpr std::string_view kNpcHeld = "npcHeld";

  static constexpr std::string_view kDefaultShopName = "My Shop";
};

}  // namespace game
