#pragma once
// The end of a sale at the player's register, for cash (CashRegisterHandler.FinishCashPayment) and card
// (InputBank.FinishSet) alike: the money goes into the balance (the total, and a tip of 2 for cash), the
// customer takes its bag and walks to a vending machine or the exit leaving a review or a complaint, the
// day's counters and the experience grow, the counter and the receipt are cleared, the next queued
// customer is called, and 2 s later the day ends once 15 customers were served.
#include <array>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace game {

class SaleSettlement {
 public:
  enum class Payment { Cash, Card };

  static constexpr int kSaleSound = 15;
  static constexpr float kTip = 2.0f;
  static constexpr float kFill = 0.03f;
  static constexpr float kEndDayWait = 2.0f;
  static constexpr float kDayCustomers = 15.0f;
  static constexpr float kCameraBack = 1.0f;
  static constexpr std::string_view kSold = "售卖  $";
  static constexpr std::string_view kTipText = "好服务！收到 2$ 小费.";
  static constexpr std::string_view kGoodPrice = "GOOD PRICE!";
  static constexpr std::string_view kAccepted = "PRICE ACCEPTED";
  static constexpr std::string_view kTooDear = " 对我来说太贵了。但其他一切都很好.";  // then one U+0000
  static constexpr std::array<std::string_view, 5> kReviews = {
      "这家店很好，价格实惠，我很喜欢", "城里最好的商店，我喜欢在这里买", "你不贪心，所以我给你5星评价",
      "我喜欢这家店!", "谢谢你！祝你今天过得愉快!"};

  // Settles the served customer's sale; the end-of-day check runs on `settler`.
  static void settle(Payment payment, plat::Component& settler);
  // Waits 2 s, then ends the day once enough customers were served.
  static plat::Routine EndDayCheck();
};

}  // namespace game
