#pragma once
// The order basket (GlobalVariables.totalBalance): its lines, their total and count, emptying it, and
// paying for it. The order button shows the blocker and starts SpawnItems: the whole basket is tested
// once against the balance (an equal balance is enough); then, one line every 0.4 s, a goods line
// delivers its boxes of eight and is charged, a furniture line is charged and delivers its crate, so the
// balance falls in steps (and may go below zero through other charges meanwhile). In the frame of the
// last line the basket empties and the blocker goes.
//
// The line list is class-wide but cleared when the basket is made with its scene (the panel itself may
// first show much later), so no line of yesterday's scene survives the day's reload.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Text;
}

namespace game {

class BasketOrderData;

class UpdateTotalBalance : public plat::Component {
  PLAT_COMPONENT(UpdateTotalBalance)

  static constexpr float kLineWait = 0.4f;
  static constexpr int kDeliveredSound = 10;
  static constexpr int kGoodsBoxItems = 8;
  static constexpr const char* kNoMoney = "没有足够的资金!";
  static constexpr const char* kOrdered = "订购的商品!";

  float totalBalance = 0.0f;        // the sum of the lines' prices, as last computed
  plat::Ref<plat::Text> TotalText;  // scene
  inline static plat::RunLocal<std::vector<plat::Ref<plat::GameObject>>> currentBasketItems;
  plat::Ref<plat::GameObject> bigBox;  // the crate template the last furniture line looked up

  void UpdateTotal();
  void RemoveTotal();
  void StartOrder();
  plat::Routine SpawnItems();
  bool ordering() const { return ordering_; }

  UpdateTotalBalance();
  void on_disable() override;

 private:
  void show_texts();
  void blocker(bool on);
  // Delivers one line and charges it; false when the line could not be delivered (nothing charged).
  bool deliver(BasketOrderData& line);
  bool ordering_ = false;
  std::vector<plat::Ref<plat::GameObject>> delivered_;  // the lines of the running order delivered so far
};

}  // namespace game
