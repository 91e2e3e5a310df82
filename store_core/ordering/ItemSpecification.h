#pragma once
// One catalogue card. A goods card has a quantity stepper (0 to 12) and, from quantity 1, its add
// control; a furniture card ("Furnitures") a single add control. A card whose tier is not 1 is locked
// while the store level is below its tier; the lock is decided each time the card becomes active, so a
// level-up shows at the next opening. Adding puts a line into the basket (at most 5 lines).
//
// A goods line's quantity counts boxes of eight: it costs price x 8 x quantity and delivers that many
// boxes; at quantity 0 it is one box at price x 8. A furniture line costs the item's price.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Image;
class InputField;
class Text;
}  // namespace plat

namespace game {

class ItemSpecification : public plat::Component {
  PLAT_COMPONENT(ItemSpecification)

  static constexpr float kMaxAmount = 12.0f;
  static constexpr int kMaxLines = 5;
  static constexpr float kItemsPerBox = 8.0f;
  static constexpr int kStepSound = 7;
  static constexpr int kAddSound = 9;
  static constexpr const char* kFurniture = "Furnitures";
  static constexpr const char* kBasketFull = "每个订单最多 5 件商品";

  // Written by the page builder.
  std::string ItemID;
  std::string itemType;
  float amount = 0.0f;  // 0 to 12
  float price = 0.0f;   // the item's default price
  int Tier = 0;
  // Scene (on the card template).
  plat::Ref<plat::Text> ItemName;
  plat::Ref<plat::Text> ItemDescription;
  plat::Ref<plat::Text> ItemType;
  plat::Ref<plat::Text> ItemPrice;
  plat::Ref<plat::Image> ItemImage;
  plat::Ref<plat::Image> myImage;
  plat::Ref<plat::GameObject> BasketOrder;       // goods: the add control
  plat::Ref<plat::GameObject> BasketLinePrefab;  // template of a basket line
  plat::Ref<plat::GameObject> Adding;            // goods: the stepper group
  plat::Ref<plat::GameObject> SimpleAdding;      // furniture: the add control
  plat::Ref<plat::InputField> amountField;
  plat::Ref<plat::GameObject> LevelLock;
  plat::Ref<plat::Text> LevelLockTier;
  std::vector<std::string> slotImages;  // [unlocked goods, furniture and locked]

  bool furniture() const { return itemType == kFurniture; }
  // Locked while the store level is below the tier; tier 1 never is.
  static bool locked(int tier, int storeLevel) { return tier != 1 && storeLevel < tier; }
  // What a line of this card costs and the quantity it shows, for the card's amount now.
  void line_price(float& linePrice, float& quantity) const;

  void Increase();
  void Decrease();
  void CreateList();

  void on_enable() override;
  void on_update() override;

 private:
  void set_background(std::size_t index);
};

}  // namespace game
