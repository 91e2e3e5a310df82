#pragma once
// The advertising service of a build without advertisements: initialisation completes, every load
// fails with "no advertisements in this build", nothing can be shown.
#include "platform/ads/AdsService.h"

namespace plat {

class NoAds : public AdsService {
 public:
  void initialize(std::function<void()> on_complete) override;
  void set_events_on_main_thread(bool) override {}
  void load_interstitial(const std::string& unit_id, const AdRequest& request,
                         InterstitialLoaded done) override;
  void load_rewarded(const std::string& unit_id, const AdRequest& request, RewardedLoaded done) override;
  bool can_show(int) const override { return false; }
  void show(int, std::function<void(const Reward&)>) override {}
  void destroy(int) override {}
};

}  // namespace plat
