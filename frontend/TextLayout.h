#pragma once
// Places the glyphs of a label's colour runs in its rectangle: lines break at '\n' and wrap at the
// rectangle's width (between words, or between any two CJK characters), then the block is aligned as
// the label says. Coordinates are in the label's units (pixels on screen, canvas units in the world),
// y down. Code points the font lacks are drawn with its fallback glyph and reported, so the drawer
// can add them to the font.
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace frontend {

struct GlyphInfo {
  float advance = 0;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the quad around the pen position at the line's top
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  bool visible = true;
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // The size (line height) the metrics are given at.
  virtual float base_size() const = 0;
  // nullptr when the font has no glyph for the code point.
  virtual const GlyphInfo* find(char32_t c) const = 0;
  virtual const GlyphInfo* fallback() const = 0;
};

struct PlacedGlyph {
  plat::Rect quad;
  float u0, v0, u1, v1;
  plat::Color color;
};

class TextLayout {
 public:
  static std::vector<PlacedGlyph> layout(const std::vector<plat::TextRun>& runs, float font_size,
                                         const plat::Rect& rect, plat::TextAlign align,
                                         const GlyphSource& font, std::vector<char32_t>* missing = nullptr);
};

}  // namespace frontend
