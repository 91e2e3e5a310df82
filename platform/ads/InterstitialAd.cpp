/*
 * Shows the advertisement by id through the current service, with no reward handler.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdsService.h"

namespace plat {

void InterstitialAd::show() { AdsService::current().show(id(), nullptr); }

}  // namespace plat
