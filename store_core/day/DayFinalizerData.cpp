/*
 * Closes the day in two steps: a summary that shows the figures and charges the bills, then a
 * delayed bonus. Both the start routine and the next-day button run these steps, and two flags on
 * the panel let each take effect once, whichever path gets there first. The figures come from
 * DailyStats and the class-wide margin, and money moves through SaveGameData.
 */
#include "store_core/day/DayFinalizerData.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/text/Text.h"
#include "platform/ui/Text.h"
#include "store_core/day/DailyStats.h"
#include "store_core/day/XPFill.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/save/SaveGameData.h"

namespace game {

PLAT_REFLECT(DayFinalizerData) {
  t.field("CustomerServed", &DayFinalizerData::CustomerServed)
      .field("Profit", &DayFinalizerData::Profit)
      .field("SatisfiedCustomer", &DayFinalizerData::SatisfiedCustomer)
      .field("UnsatisfiedCustomer", &DayFinalizerData::UnsatisfiedCustomer)
      .field("Rent", &DayFinalizerData::Rent)
      .field("Utillity", &DayFinalizerData::Utillity)
      .field("RentValue", &DayFinalizerData::RentValue)
      .field("UtillityValue", &DayFinalizerData::UtillityValue);
  t.method("Restart", &DayFinalizerData::Restart);
}

namespace {
// Builds a run of n zero characters to embed in a label; the explicit length is needed because a
// zero byte would end a C string.
std::string nuls(std::size_t n) { return std::string(n, '\0'); }
void show(plat::Ref<plat::Text>& label, const std::string& text) {
  if (plat::Text* t = label.get()) t->text = text;
}
}  // namespace

bool DayFinalizerData::bills_for(int level, float& rent, float& utility) {
  struct Row {
    int from, to;
    float rent, utility;
  };
  // The tests as the table is written: the first match wins (7 falls in the second row).
  static constexpr Row kRows[] = {{1, 3, 30, 15},    {4, 7, 70, 55},     {7, 10, 110, 75},
                                  {11, 15, 125, 95}, {16, 20, 145, 110}, {16, 99999, 185, 120}};
  // Levels 16 to 20 match the fifth row (145 and 110) before the wide last one, so 185 and 120
  // start at 21; the row order matters.
  for (const Row& r : kRows)
    if (level >= r.from && level <= r.to) {
      rent = r.rent;
      utility = r.utility;
      return true;
    }
  // Both outputs stay untouched here, so level 0 keeps whatever values the caller passed in.
  return false;
}

void DayFinalizerData::on_start() { start(Calcu()); }

plat::Routine DayFinalizerData::Calcu() {
  summarize();
  co_await plat::seconds(kBonusDelay);
  pay_bonus();
}

void DayFinalizerData::summarize() {
  if (summarized_) return;
  summarized_ = true;
  show(CustomerServed, "服务顾客:" + nuls(3) + " " + plat::format_g7(DailyStats::customerServed.get()));
  // A loss is shown as 0, but ProfitValue itself keeps its negative value.
  if (ProfitValue.get() < 0.0f)
    show(Profit, "Profit: $0");
  else
    show(Profit, "盈利: $" + plat::format_f2(ProfitValue.get()));
  show(SatisfiedCustomer, "满意的客户:" + nuls(3) + " " + plat::format_int(DailyStats::HappyCustomer.get()));
  show(UnsatisfiedCustomer,
       "不满意的顾客:" + nuls(2) + " " + plat::format_int(DailyStats::AngryCustomer.get()));

  // The bills of the level before today's experience; none on a balance of exactly 0.
  if (SaveGameData::Balance.get() == 0.0f) {
    RentValue = 0.0f;
    UtillityValue = 0.0f;
    show(Rent, "欠:" + nuls(1) + " $" + plat::format_f2(RentValue));
    show(Utillity, "账单 $" + plat::format_f2(UtillityValue));
  } else {
    bills_for(SaveGameData::StoreLevel.get(), RentValue, UtillityValue);
    show(Rent, "欠:" + nuls(1) + " -$" + plat::format_f2(RentValue));
    show(Utillity, "账单 -$" + plat::format_f2(UtillityValue));
  }

  // Has to follow the bill lookup: it may raise StoreLevel, and going from 3 to 4 first would turn
  // 30 and 15 into 70 and 55.
  XPFill::AddFill(kDayEndFill);
  Feedback::toast("打样奖励经验收到!" + nuls(1));
  SaveGameData::DeductBalance(RentValue);
  SaveGameData::DeductBalance(UtillityValue);
  bonusDue_ = true;
}

void DayFinalizerData::pay_bonus() {
  if (!bonusDue_) return;
  bonusDue_ = false;
  Feedback::toast("打样收到工资!" + nuls(10) + " $150");
  SaveGameData::AddBalance(kBonus);
}

void DayFinalizerData::Restart() {
  // Whatever the panel has not done yet is done now: the scene and its routine go at the end of the frame.
  summarize();
  // Must come after summarize, which makes the bonus due; if the routine has already paid it, the
  // flag is clear and this does nothing.
  pay_bonus();
  if (GlobalVariables* hub = GlobalVariables::hub()) hub->endDayActive = false;
  ProfitValue = 0.0f;
  plat::SceneManager::current().load(kBlankScene);
}

}  // namespace game
