#pragma once
// The day's counters, class-wide and zeroed each time the store scene starts. The checkout counts the
// customers served (register and side cashiers), the happy and the unhappy ones; `startDayMoney` takes
// the balance 2 s after the start. `Calculate` is kept for the scene; nothing calls it.
#include "platform/core/Component.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"

namespace game {

class DailyStats : public plat::Component {
  PLAT_COMPONENT(DailyStats)

  static constexpr float kSetDelay = 2.0f;

  inline static plat::RunLocal<float> startDayMoney{0.0f};
  inline static plat::RunLocal<float> endDayMoney{0.0f};
  inline static plat::RunLocal<float> Profit{0.0f};
  inline static plat::RunLocal<float> customerServed{0.0f};
  inline static plat::RunLocal<float> Rent{0.0f};
  inline static plat::RunLocal<float> UtillityBill{0.0f};
  inline static plat::RunLocal<int> HappyCustomer{0};
  inline static plat::RunLocal<int> AngryCustomer{0};

  void Set();
  void Calculate();

  void on_start() override;
};

}  // namespace game
