#pragma once
#include "platform/ads/Ad.h"

namespace plat {

// A full-screen advertisement shown between moments of play.
class InterstitialAd : public Ad {
 public:
  using Ad::Ad;
  void show();
};

}  // namespace plat
