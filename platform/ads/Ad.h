#pragma once
// A loaded advertisement, as the service hands it to the game: its response text, its events, and
// can-show / destroy. The two formats add their own show (InterstitialAd, RewardedAd).
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"

namespace plat {

class Ad {
 public:
  Ad(int id, std::string response_info) : id_(id), response_info_(std::move(response_info)) {}
  virtual ~Ad() = default;
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  int id() const { return id_; }
  // The load's response information as text (may be empty).
  const std::string& response_info() const { return response_info_; }
  bool can_show() const;
  // Frees it; it can never be shown afterwards and fires no more events.
  void destroy();

  AdEvents events;

 private:
  int id_;
  std::string response_info_;
};

}  // namespace plat
