#pragma once
// How a customer reaches for an item: the animator state and the two waits of the gesture (before the
// item is in the hand, before it is in the basket), chosen by d = the height of the customer's middle
// point minus the height of the item. The bands, first match wins:
//   0.4 < d <= 1.0                                  "LowPick"     1.1 s / 1.5 s
//   -0.5 <= d <= -0.01, d > 1.0, or 0 < d <= 0.4    "MiddlePick"  0.2 s / 1.6 s
//   d < -0.6                                        "HighPick"    1.0 s / 0.4 s
// d is a 32-bit float; the bounds 0.4, -0.01 and -0.6 are compared after widening d to 64 bits, the
// bounds 1.0, -0.5 and 0 in 32 bits (so d = 0.4f, which widens to 0.40000000596, is a low pick).
// Heights between the bands (-0.6 <= d < -0.5 and -0.01 < d <= 0) take the middle gesture, so every
// booked item is reached for and ends up in the basket.
#include <string_view>

namespace game {

struct PickGesture {
  std::string_view state;
  float to_hand;    // seconds before the item is in the hand
  float to_basket;  // seconds after that before it is in the basket
  bool in_band;     // false: a height between the bands, given the middle gesture

  static PickGesture for_height(float d);
};

}  // namespace game
