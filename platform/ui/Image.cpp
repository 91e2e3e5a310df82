/*
 * Registers the picture's scene fields and limits its fill amount.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace plat {

PLAT_REFLECT(Image) {
  t.field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("raycastTarget", &Image::raycast_target)
      .field("fillMethod", &Image::fill_method)
      .field("fillAmount", &Image::fill_amount_);
}

void Image::set_fill_amount(float amount) {
  // NaN is tested first because clamp would pass it through unchanged.
  fill_amount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace plat
