/*
 * Each draw item becomes triangles handed to a sink. build chooses the image or the text path.
 * Both take their colour from tint, and plain, bar-filled and glyph rectangles go out through
 * quad, which cuts them to the item's mask, while a radial fill is sent as a fan of triangles.
 * Nothing is kept here between items except the font and the sprite lookup; kept layouts live in
 * the font's layout store.
 */
#include "frontend/UiGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frontend {
namespace {

using plat::Rect;
using plat::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

// Dimming darkens the colour and halves its opacity: opaque white becomes (0.78, 0.78, 0.78, 0.5).
plat::Color UiGeometry::tint(const plat::Color& c, bool dimmed) {
  if (!dimmed) return c;
  return plat::Color{c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a * 0.5f};
}

void UiGeometry::build(const plat::UiDrawItem& item, UiSink& sink, std::vector<char32_t>* missing) const {
  if (item.kind == plat::UiDrawItem::Kind::Image)
    image(item, sink);
  else
    text(item, sink, missing);
}

void UiGeometry::quad(UiSink& sink, GLuint tex, Rect r, Vec2 uv0, Vec2 uv1, const plat::Color& c,
                      const plat::UiDrawItem& item) {
  if (r.empty()) return;
  if (item.clipped) {
    const Rect k = r.intersect(item.clip);
    if (k.empty()) return;
    // Texture coordinates follow the cut edges.
    const Vec2 span = uv1 - uv0;
    // a and b are the cut corners as fractions of the uncut rectangle, so r may be replaced only
    // after this. With r from x = 0 to 100 and a mask from 25 to 75, u runs from 0.25 to 0.75
    // instead of 0 to 1.
    const Vec2 a((k.x - r.x) / r.w, (k.y - r.y) / r.h), b((k.right() - r.x) / r.w, (k.bottom() - r.y) / r.h);
    const Vec2 n0 = uv0 + span * a, n1 = uv0 + span * b;
    uv0 = n0;
    uv1 = n1;
    r = k;
  }
  const UiVertex tl{{r.x, r.y}, uv0, c}, tr{{r.right(), r.y}, {uv1.x, uv0.y}, c},
      br{{r.right(), r.bottom()}, uv1, c}, bl{{r.x, r.bottom()}, {uv0.x, uv1.y}, c};
  sink.triangle(tex, tl, tr, br);
  sink.triangle(tex, tl, br, bl);
}

void UiGeometry::image(const plat::UiDrawItem& item, UiSink& sink) const {
  const plat::Color c = tint(item.color, item.dimmed);
  if (c.a <= 0.0f) return;  // a see-through blocker: it catches the pointer but shows nothing
  GLuint tex = item.sprite.empty() || !sprites_ ? 0 : sprites_(item.sprite);
  // A plain rectangle (or a sprite that is not there) samples the white texel of the font.
  const bool plain = tex == 0;
  if (plain) tex = font_.texture;
  // For a plain rectangle every corner gets the same texel, so the tint alone gives the colour.
  auto uv = [&](Vec2 t) { return plain ? font_.white_uv : t; };
  Rect r = item.rect;
  const float amount = std::clamp(item.fill_amount, 0.0f, 1.0f);
  switch (item.fill_method) {
    case plat::FillMethod::None:
      quad(sink, tex, r, uv({0, 0}), uv({1, 1}), c, item);
      return;
    case plat::FillMethod::Horizontal:
      // Width and u shrink together, so the sprite is uncovered rather than squeezed: 200 wide at
      // 0.25 shows its left 50 units.
      r.w *= amount;
      quad(sink, tex, r, uv({0, 0}), uv({amount, 1}), c, item);
      return;
    case plat::FillMethod::Vertical:
      // With y down, filling from the bottom moves the top edge: y = 10, h = 100 at 0.3 gives y =
      // 80, h = 30 and v from 0.7 to 1.
      r.y += r.h * (1.0f - amount);
      r.h *= amount;
      quad(sink, tex, r, uv({0, 1.0f - amount}), uv({1, 1}), c, item);
      return;
    case plat::FillMethod::Radial:
      break;
  }
  if (amount <= 0.0f || r.empty()) return;
  if (item.clipped && r.intersect(item.clip).empty()) return;
  // Clockwise from the top: a fan from the centre through the rectangle's corners that the sweep
  // passes (the edges between them are straight).
  const Vec2 centre = r.center();
  const float hw = r.w * 0.5f, hh = r.h * 0.5f, end = amount * 2.0f * kPi;
  const float corner = std::atan2(hw, hh);
  std::vector<float> angles{0.0f};
  // The angles stay in rising order. A square at 0.5 ends at pi and gets 0, pi/4, 3pi/4 and pi,
  // which makes three triangles.
  for (float a : {corner, kPi - corner, kPi + corner, 2.0f * kPi - corner})
    if (a < end) angles.push_back(a);
  angles.push_back(end);
  auto edge_point = [&](float a) {
    const Vec2 d(std::sin(a), -std::cos(a));
    // The ray stops at the nearer side; 1e30 rules out a side it runs parallel to.
    const float t = std::min(std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f,
                             std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f);
    const Vec2 p = centre + d * t;
    return UiVertex{p, uv(Vec2((p.x - r.x) / r.w, (p.y - r.y) / r.h)), c};
  };
  const UiVertex mid{centre, uv({0.5f, 0.5f}), c};
  for (std::size_t i = 0; i + 1 < angles.size(); ++i)
    sink.triangle(tex, mid, edge_point(angles[i]), edge_point(angles[i + 1]));
}

void UiGeometry::text(const plat::UiDrawItem& item, UiSink& sink, std::vector<char32_t>* missing) const {
  if (!font_.glyphs || !item.runs || item.runs->empty()) return;
  std::vector<PlacedGlyph> own;
  const std::vector<PlacedGlyph>* glyphs = &own;
  Vec2 at(0, 0);
  if (font_.layouts) {
    glyphs = &font_.layouts->glyphs(item.source, item.runs, item.font_size, item.rect, item.alignment,
                                    *font_.glyphs, font_.generation, missing);
    at = Vec2(item.rect.x, item.rect.y);
  } else {
    own = TextLayout::layout(*item.runs, item.font_size, Rect{0, 0, item.rect.w, item.rect.h}, item.alignment,
                             *font_.glyphs, missing);
    TextLayoutCache::keep_inside(own, item.rect.w, item.rect.h);
    // The layout starts at (0, 0) and is shifted only here, so a label that merely moves needs no
    // new layout.
    at = Vec2(item.rect.x, item.rect.y);
  }
  for (const PlacedGlyph& g : *glyphs) {
    const plat::Color c = tint(g.color, item.dimmed);
    if (c.a <= 0.0f) continue;
    quad(sink, font_.texture, Rect{g.quad.x + at.x, g.quad.y + at.y, g.quad.w, g.quad.h}, {g.u0, g.v0},
         {g.u1, g.v1}, c, item);
  }
}

}  // namespace frontend
