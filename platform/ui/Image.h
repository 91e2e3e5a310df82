#pragma once
// A picture on a canvas: a sprite by asset name (empty: a plain rectangle of the colour), tinted by
// the colour, optionally filled only in part (the experience bar).
#include <string>

#include "platform/core/TypeInfo.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEnumCodec.h"

namespace plat {

enum class FillMethod { None, Horizontal, Vertical, Radial };
inline constexpr EnumNames<FillMethod, 4> kFillMethodNames{{{"none", FillMethod::None},
                                                            {"horizontal", FillMethod::Horizontal},
                                                            {"vertical", FillMethod::Vertical},
                                                            {"radial", FillMethod::Radial}}};
template <>
struct Codec<FillMethod> : NamedEnumCodec<FillMethod, kFillMethodNames> {};

class Image : public Graphic {
 public:
  PLAT_COMPONENT(Image)

  std::string sprite;
  // None draws the whole picture; the others draw the part fill_amount says, from the left, from the
  // bottom, or clockwise from the top.
  FillMethod fill_method = FillMethod::None;

  float fill_amount() const { return fill_amount_; }
  // Kept within 0..1 (NaN reads as 0).
  void set_fill_amount(float amount);

 private:
  float fill_amount_ = 1.0f;
};

}  // namespace plat
