/*
 * Answers through the engine's main queue, so a callback never runs inside the call that passed
 * it. An empty callback posts nothing, and a load's callback gets a null advertisement with the
 * same fixed error.
 */
#include "platform/ads/NoAds.h"

#include "platform/core/Engine.h"

namespace plat {
namespace {
AdError no_ads() { return AdError{3, "no advertisements in this build"}; }
}  // namespace

void NoAds::initialize(std::function<void()> on_complete) {
  if (on_complete) Engine::current().main_queue().post(std::move(on_complete));
}

void NoAds::load_interstitial(const std::string&, const AdRequest&, InterstitialLoaded done) {
  if (done) Engine::current().main_queue().post([done] { done(nullptr, no_ads()); });
}

void NoAds::load_rewarded(const std::string&, const AdRequest&, RewardedLoaded done) {
  if (done) Engine::current().main_queue().post([done] { done(nullptr, no_ads()); });
}

}  // namespace plat
