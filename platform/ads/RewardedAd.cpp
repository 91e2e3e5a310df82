/*
 * Hands the reward callback to the current service along with the advertisement's id.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/ads/AdsService.h"

namespace plat {

void RewardedAd::show(std::function<void(const Reward&)> on_reward) {
  AdsService::current().show(id(), std::move(on_reward));
}

}  // namespace plat
