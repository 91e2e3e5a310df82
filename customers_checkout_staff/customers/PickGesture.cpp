/*
 * Maps a height difference to one of three constant gestures by testing the bands in order, with a
 * marked middle gesture as the fallback.
 */
#include "customers_checkout_staff/customers/PickGesture.h"

namespace game {

PickGesture PickGesture::for_height(float d) {
  const double wide = d;
  constexpr PickGesture low{"LowPick", 1.1f, 1.5f, true};
  constexpr PickGesture middle{"MiddlePick", 0.2f, 1.6f, true};
  constexpr PickGesture high{"HighPick", 1.0f, 0.4f, true};
  if (wide > 0.4 && d <= 1.0f) return low;
  if ((d >= -0.5f && wide <= -0.01) || d > 1.0f || (d > 0.0f && wide <= 0.4)) return middle;
  if (wide < -0.6) return high;
  // For example, d = -0.55 passes none of the tests above and gets the middle waits with in_band
  // false.
  PickGesture between = middle;
  between.in_band = false;
  return between;
}

}  // namespace game
