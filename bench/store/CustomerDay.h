#pragma once
// The bench's 15-customer day: a program start on a copy of the full-store save, the restore, then the
// store opened at the sign and the player at the register (CashierDriver), the scene's own spawner
// sending customers, who choose, pick, queue and lay out their goods through the game's own code, and
// the shelves restocked between frames (ShelfRestocker). It runs until the day ends (the fifteenth
// sale, then the day-end check) and prints the day's figures; every frame of the day is timed.
#include <cstdint>
#include <string>

namespace storebench {

struct CustomerDayOptions {
  std::string save_dir;           // a copy of the full-store save (the day writes its sales into it)
  double restore_seconds = 0.0;   // how long the restore takes before the store opens
  double limit_seconds = 1800.0;  // the day fails when it has not ended this long after opening
  std::uint32_t seed = 1;         // the run's random stream: one seed, one day
  std::string log_path;           // every log line of the day goes here too, when set
};

// Runs and prints the day; false (with a message) when it could not start or did not end in time.
bool run_customer_day(const CustomerDayOptions& options);

}  // namespace storebench
