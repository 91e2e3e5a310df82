#pragma once
// The end-of-day panel (GlobalVariables.nextDay). When it first starts in a scene it shows the day's
// figures and the two bills of the store level, adds 0.1 experience, charges the bills and, 1 s later,
// pays the closing bonus of 150. The next-day button (Restart) clears the day's margin and reloads the
// store through the empty scene "Blank".
//
// A bonus still due when next day is pressed (within the second) is paid by Restart before the scene
// goes, and a summary that had not run yet runs first, so a day always closes with its bills and its
// bonus, each once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Text;
}

namespace game {

class DayFinalizerData : public plat::Component {
  PLAT_COMPONENT(DayFinalizerData)

  static constexpr float kBonus = 150.0f;
  static constexpr float kDayEndFill = 0.1f;
  static constexpr float kBonusDelay = 1.0f;
  static constexpr const char* kBlankScene = "Blank";

  // Today's margin over default prices, added by the checkout; cleared only by Restart.
  inline static plat::RunLocal<float> ProfitValue{0.0f};

  plat::Ref<plat::Text> CustomerServed;  // scene: the six summary lines
  plat::Ref<plat::Text> Profit;
  plat::Ref<plat::Text> SatisfiedCustomer;
  plat::Ref<plat::Text> UnsatisfiedCustomer;
  plat::Ref<plat::Text> Rent;
  plat::Ref<plat::Text> Utillity;
  float RentValue = 0.0f;  // scene may set them; they stay for a level the table does not cover
  float UtillityValue = 0.0f;

  // The bills of a store level (rent, utility); false for a level outside 1..99999.
  static bool bills_for(int level, float& rent, float& utility);

  plat::Routine Calcu();
  void Restart();

  void on_start() override;

 private:
  void summarize();
  void pay_bonus();
  bool summarized_ = false;
  bool bonusDue_ = false;
};

}  // namespace game
