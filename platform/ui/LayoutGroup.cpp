/*
 * Turns an object's children into slots along a column, a row or a grid, and measures the space
 * they need. Both passes walk the children in order, count just those accepted by laid_out() and
 * ask RectLayout::layout_size() for their sizes, so slots and content size agree. RectLayout calls
 * back into both methods, which lets nested groups resolve recursively.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/RectTransform.h"

namespace plat {
namespace {
bool laid_out(const GameObject* c) { return c->active_self() && c->get<RectTransform>() != nullptr; }
}  // namespace

PLAT_REFLECT(LayoutGroup) {
  t.field("direction", &LayoutGroup::direction)
      .field("padding", &LayoutGroup::padding)
      .field("spacing", &LayoutGroup::spacing)
      .field("cellSize", &LayoutGroup::cell_size)
      .field("columns", &LayoutGroup::columns)
      .field("stretchChildren", &LayoutGroup::stretch_children)
      .field("fitContent", &LayoutGroup::fit_content);
}

int LayoutGroup::grid_columns(float width) const {
  if (columns > 0) return columns;
  // n columns need n cells but only n - 1 gaps, so one spacing is added before dividing. Width
  // 320, padding 10, spacing 10 and cell 90 give 310 / 100, so 3 columns.
  const float inner = width - 2 * padding.x + spacing.x;
  const float step = cell_size.x + spacing.x;
  // Written as a negation so that a NaN step also ends here, before the division.
  if (!(step > 0)) return 1;
  // Kept within a sane count whatever sizes scene data gives (never an out-of-range conversion).
  const double fit = std::floor(static_cast<double>(inner) / static_cast<double>(step));
  return fit >= 1.0 ? static_cast<int>(std::min(fit, 100000.0)) : 1;
}

Rect LayoutGroup::slot(const GameObject& child, const Rect& own) const {
  int index = 0;
  float along = 0;  // sum of the earlier children's sizes along the list
  for (const GameObject* c : object().children()) {
    if (c == &child) break;
    // A hidden sibling takes no place, so the later ones close up.
    if (!laid_out(c)) continue;
    const Vec2 s = RectLayout::layout_size(*c);
    along += (direction == LayoutDirection::Horizontal ? s.x + spacing.x : s.y + spacing.y);
    ++index;
  }
  const Vec2 size = RectLayout::layout_size(child);
  switch (direction) {
    case LayoutDirection::Vertical: {
      const float w = stretch_children ? own.w - 2 * padding.x : size.x;
      return Rect{own.x + padding.x, own.y + padding.y + along, w, size.y};
    }
    case LayoutDirection::Horizontal: {
      const float h = stretch_children ? own.h - 2 * padding.y : size.y;
      return Rect{own.x + padding.x + along, own.y + padding.y, size.x, h};
    }
    case LayoutDirection::Grid: {
      const int cols = grid_columns(own.w);
      // Cells fill row by row: with 3 columns, index 4 lands in column 1, row 1.
      const int col = index % cols, row = index / cols;
      return Rect{own.x + padding.x + col * (cell_size.x + spacing.x),
                  own.y + padding.y + row * (cell_size.y + spacing.y), cell_size.x, cell_size.y};
    }
  }
  return own;
}

Vec2 LayoutGroup::content_size(Vec2 own_size) const {
  int n = 0;
  float along = 0;
  for (const GameObject* c : object().children()) {
    if (!laid_out(c)) continue;
    const Vec2 s = RectLayout::layout_size(*c);
    along += direction == LayoutDirection::Horizontal ? s.x : s.y;
    ++n;
  }
  switch (direction) {
    case LayoutDirection::Vertical:
      return Vec2(own_size.x, 2 * padding.y + along + spacing.y * std::max(0, n - 1));
    case LayoutDirection::Horizontal:
      return Vec2(2 * padding.x + along + spacing.x * std::max(0, n - 1), own_size.y);
    case LayoutDirection::Grid: {
      const int cols = grid_columns(own_size.x);
      // Rounds up so a part-filled row counts: 7 children in 3 columns give 9 / 3 = 3 rows, and no
      // children give 0. grid_columns() returns at least 1, so the division holds.
      const int rows = (n + cols - 1) / cols;
      return Vec2(own_size.x, 2 * padding.y + rows * cell_size.y + spacing.y * std::max(0, rows - 1));
    }
  }
  return own_size;
}

}  // namespace plat
