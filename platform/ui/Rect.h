#pragma once
// Axis-aligned rectangles and the scale-and-offset maps of the interface. Interface space is y down:
// (0, 0) is the top left of a canvas, like screen pixels.
#include <algorithm>

#include "platform/core/Math.h"

namespace plat {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // left, top, width, height

  float right() const { return x + w; }
  float bottom() const { return y + h; }
  Vec2 center() const { return Vec2(x + w * 0.5f, y + h * 0.5f); }
  bool empty() const { return !(w > 0.0f) || !(h > 0.0f); }
  // Left and top edges inside, right and bottom edges outside; an empty rectangle holds nothing.
  bool contains(Vec2 p) const { return !empty() && p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  Rect intersect(const Rect& o) const {
    const float l = std::max(x, o.x), t = std::max(y, o.y);
    const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    return Rect{l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
  }
  Rect scaled(float s) const { return Rect{x * s, y * s, w * s, h * s}; }
  bool operator==(const Rect&) const = default;
};

// p -> p * scale + offset, per axis.
struct Affine2 {
  Vec2 scale{1, 1};
  Vec2 offset{0, 0};

  Vec2 apply(Vec2 p) const { return p * scale + offset; }
  Vec2 unapply(Vec2 p) const {
    return Vec2(scale.x != 0 ? (p.x - offset.x) / scale.x : 0.0f,
                scale.y != 0 ? (p.y - offset.y) / scale.y : 0.0f);
  }
  Rect apply(const Rect& r) const {
    const Vec2 a = apply(Vec2(r.x, r.y)), b = apply(Vec2(r.right(), r.bottom()));
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  // This map after `inner`: first inner, then this.
  Affine2 after(const Affine2& inner) const {
    return Affine2{scale * inner.scale, inner.offset * scale + offset};
  }
};

}  // namespace plat
