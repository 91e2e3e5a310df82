/*
 * Zeroes the shared day counters at scene start and, after a delay, takes the opening balance from
 * SaveGameData.
 */
#include "store_core/day/DailyStats.h"

#include "store_core/save/SaveGameData.h"

namespace game {

PLAT_REFLECT(DailyStats) {
  t.method("Set", &DailyStats::Set);
  t.method("Calculate", &DailyStats::Calculate);
}

void DailyStats::on_start() {
  startDayMoney = 0.0f;
  endDayMoney = 0.0f;
  Profit = 0.0f;
  customerServed = 0.0f;
  Rent = 0.0f;
  UtillityBill = 0.0f;
  HappyCustomer = 0;
  AngryCustomer = 0;
  // Scheduled by name, so the string has to match the one registered above.
  invoke("Set", kSetDelay);
}

void DailyStats::Set() { startDayMoney = SaveGameData::Balance.get(); }

void DailyStats::Calculate() {
  Profit = endDayMoney.get() - startDayMoney.get();
  endDayMoney = Profit.get();
}

}  // namespace game
