#pragma once
// The mobile advertising service as the game calls it. Every callback and every advertisement event
// reaches the game on the main thread, in the MainThread phase of a later frame (never inside the
// call that asked for it), so handlers need no locks.
//
// Handlers run after the call that set them has returned, possibly after the component that set
// them is gone: capture a Ref to the component, never `this`.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"

namespace plat {

class AdsService {
 public:
  using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

  virtual ~AdsService() = default;

  // The engine's advertising service, or one that has no advertisements when the engine has none.
  static AdsService& current();

  virtual void initialize(std::function<void()> on_complete) = 0;
  // Asks for events on the main thread (they always come there; the setting is recorded).
  virtual void set_events_on_main_thread(bool on) = 0;
  // The callback gets the advertisement, or none and an error.
  virtual void load_interstitial(const std::string& unit_id, const AdRequest& request,
                                 InterstitialLoaded done) = 0;
  virtual void load_rewarded(const std::string& unit_id, const AdRequest& request, RewardedLoaded done) = 0;

  // Behind the advertisements' own calls.
  virtual bool can_show(int ad_id) const = 0;
  virtual void show(int ad_id, std::function<void(const Reward&)> on_reward) = 0;
  virtual void destroy(int ad_id) = 0;
};

}  // namespace plat
