#pragma once
// The root of an interface: a screen-space canvas covers the screen and is drawn over the world in
// sort order; a world-space canvas is a flat panel placed by its object's transform (price tags, box
// labels, the register screen) and is drawn in the world. Objects below a canvas are laid out by
// their RectTransforms. A canvas below another canvas is laid out as part of that one.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiEnumCodec.h"

namespace plat {

enum class RenderMode { Screen, World };
inline constexpr EnumNames<RenderMode, 2> kRenderModeNames{
    {{"screen", RenderMode::Screen}, {"world", RenderMode::World}}};
template <>
struct Codec<RenderMode> : NamedEnumCodec<RenderMode, kRenderModeNames> {};

class Canvas : public Component {
 public:
  PLAT_COMPONENT(Canvas)

  RenderMode render_mode = RenderMode::Screen;
  // Higher sorts in front; equal orders draw in the order the canvases were created.
  int sort_order = 0;
  // Screen space: the height of the screen in canvas units (the layout is made for it and scaled to
  // the real screen by its height). 0 means one canvas unit per pixel.
  float reference_height = 0;

  // Pixels per canvas unit (screen space); 1 in world space.
  float scale_factor() const;
  // The canvas's own area in canvas units: the whole screen in screen space; in world space the
  // size of its RectTransform around its pivot, in the plane of its object (x right, y down).
  Rect rect() const;
  // No canvas above this one.
  bool is_root() const;

  // The shown root canvases of one kind, back to front.
  static std::vector<Canvas*> roots(RenderMode mode);

  void on_enable() override;
  void on_disable() override;
};

}  // namespace plat
