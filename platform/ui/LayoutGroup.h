#pragma once
// Lays out the shown children of its object one after another (toasts, list rows, cards): top to
// bottom, left to right, or in a grid, in child order. A child keeps its own size (size_delta); its
// anchors and position are ignored. With fit_content the object's own size
// along the list follows its children, so a scroll view's content grows with them.
#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiEnumCodec.h"

namespace plat {

class GameObject;

enum class LayoutDirection { Vertical, Horizontal, Grid };
inline constexpr EnumNames<LayoutDirection, 3> kLayoutDirectionNames{
    {{"vertical", LayoutDirection::Vertical},
     {"horizontal", LayoutDirection::Horizontal},
     {"grid", LayoutDirection::Grid}}};
template <>
struct Codec<LayoutDirection> : NamedEnumCodec<LayoutDirection, kLayoutDirectionNames> {};

class LayoutGroup : public Component {
 public:
  PLAT_COMPONENT(LayoutGroup)

  LayoutDirection direction = LayoutDirection::Vertical;
  Vec2 padding{0, 0};        // x: left and right, y: top and bottom
  Vec2 spacing{0, 0};        // between children (x across, y down)
  Vec2 cell_size{100, 100};  // grid cells
  int columns = 0;           // grid: 0 fits as many as the width takes
  // Vertical lists: children take the inner width; horizontal lists: the inner height.
  bool stretch_children = false;
  bool fit_content = false;

  // The slot of `child` (a child of this object) inside `own` (this object's rectangle).
  Rect slot(const GameObject& child, const Rect& own) const;
  // The size this object needs for its children along the list (its other side unchanged).
  Vec2 content_size(Vec2 own_size) const;

 private:
  int grid_columns(float width) const;
};

}  // namespace plat
