#pragma once
#include <functional>

#include "platform/ads/Ad.h"

namespace plat {

// A full-screen advertisement that pays the user a reward for watching it.
class RewardedAd : public Ad {
 public:
  using Ad::Ad;
  // `on_reward` runs (on the main thread) when the user has earned the reward.
  void show(std::function<void(const Reward&)> on_reward);
};

}  // namespace plat
