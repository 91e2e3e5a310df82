#pragma once
// The small records of the advertising service.
#include <cstdint>
#include <functional>
#include <string>

namespace plat {

struct AdRequest {};  // the game only ever makes an empty request

struct AdError {
  int code = 0;
  std::string message;
  const std::string& text() const { return message; }
};

struct AdValue {
  std::int64_t value = 0;  // in micros of the currency
  std::string currency_code;
};

struct Reward {
  std::string type;
  double amount = 0;
};

// The six events of a loaded advertisement; one handler each, empty ones are skipped.
struct AdEvents {
  std::function<void(const AdValue&)> on_paid;
  std::function<void()> on_impression;
  std::function<void()> on_clicked;
  std::function<void()> on_opened;
  std::function<void()> on_closed;
  std::function<void(const AdError&)> on_failed_to_open;
};

}  // namespace plat
