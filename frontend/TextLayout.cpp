/*
 * Turns coloured text into positioned glyph quads in two passes. The first decodes the runs into
 * lines, wrapping as characters arrive, and the second aligns the finished lines and emits the
 * quads. A line goes on across runs, so a colour change is not a place to break by itself. The
 * glyph pointers taken from the font are held until the end, so its glyphs must stay put during
 * the call.
 */
#include "frontend/TextLayout.h"

#include "frontend/Utf8.h"

namespace frontend {
namespace {

struct Item {
  char32_t cp;
  const GlyphInfo* glyph;
  plat::Color color;
  float x = 0;  // pen position in the line
};

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Characters between which a line may break without a space (CJK scripts and full-width forms).
bool breaks_anywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

struct Line {
  std::vector<Item> items;
  // Set by finish() and used for alignment only, so a blank left at a wrap does not shift a
  // centred or right-aligned line.
  float width = 0;  // without trailing blanks
};

float measure(const std::vector<Item>& items, float scale) {
  float w = 0, pen = 0;
  for (const Item& it : items) {
    pen += it.glyph->advance * scale;
    if (!is_space(it.cp)) w = pen;
  }
  return w;
}

void place(std::vector<Item>& items, float scale) {
  float pen = 0;
  for (Item& it : items) {
    it.x = pen;
    pen += it.glyph->advance * scale;
  }
}

}  // namespace

std::vector<PlacedGlyph> TextLayout::layout(const std::vector<plat::TextRun>& runs, float font_size,
                                            const plat::Rect& rect, plat::TextAlign align,
                                            const GlyphSource& font, std::vector<char32_t>* missing) {
  std::vector<PlacedGlyph> out;
  // Written as a negated comparison so that a NaN size is refused as well.
  if (!(font_size > 0.0f) || font.base_size() <= 0.0f) return out;
  const float scale = font_size / font.base_size();
  const bool wrap = rect.w > 0.0f;

  std::vector<Line> lines(1);
  auto finish = [&](Line& l) { l.width = measure(l.items, scale); };
  for (const auto& run : runs) {
    std::size_t pos = 0;
    while (pos < run.text.size()) {
      const char32_t cp = Utf8::next(run.text, pos);
      if (cp == 0 || cp == '\r') continue;
      if (cp == '\n') {
        finish(lines.back());
        lines.emplace_back();
        continue;
      }
      // A tab takes the space's glyph but stays a tab in the item, so it still counts as a blank.
      const GlyphInfo* g = font.find(cp == '\t' ? U' ' : cp);
      if (!g) {
        // Reported at each occurrence, so the list can hold the same character more than once,
        // even when there is no fallback and the character is dropped.
        if (missing) missing->push_back(cp);
        g = font.fallback();
        if (!g) continue;
      }
      Line& line = lines.back();
      line.items.push_back(Item{cp, g, run.color});
      // Blanks may hang over the edge, and a lone character stays however narrow the rectangle is;
      // otherwise the cut could leave an empty line.
      if (!wrap || is_space(cp) || line.items.size() == 1) continue;
      if (measure(line.items, scale) <= rect.w + 0.01f) continue;
      // Too wide: break after the last blank, or before the last CJK character, or before this one.
      std::size_t cut = line.items.size() - 1;
      // With "ab cd" too wide at the d, the search finds the blank before c and cuts at 3: "ab "
      // stays and "cd" moves down.
      for (std::size_t i = line.items.size() - 1; i > 0; --i) {
        if (is_space(line.items[i - 1].cp) || breaks_anywhere(line.items[i].cp) ||
            breaks_anywhere(line.items[i - 1].cp)) {
          cut = i;
          break;
        }
      }
      Line next;
      next.items.assign(line.items.begin() + static_cast<std::ptrdiff_t>(cut), line.items.end());
      line.items.resize(cut);
      // Must come before the push_back, which may move the lines and leave this reference
      // dangling.
      finish(line);
      lines.push_back(std::move(next));
    }
  }
  finish(lines.back());

  const float line_h = font_size;
  const float block_h = line_h * static_cast<float>(lines.size());
  using A = plat::TextAlign;
  float y = rect.y;
  // Three lines of size 20 in a height of 100 start 20 down when centred and 40 down at the
  // bottom. A block taller than the rectangle starts above it.
  if (align == A::Left || align == A::Center || align == A::Right) y += (rect.h - block_h) * 0.5f;
  if (align == A::BottomLeft || align == A::Bottom || align == A::BottomRight) y += rect.h - block_h;
  for (Line& line : lines) {
    place(line.items, scale);
    float x = rect.x;
    if (align == A::Top || align == A::Center || align == A::Bottom) x += (rect.w - line.width) * 0.5f;
    if (align == A::TopRight || align == A::Right || align == A::BottomRight) x += rect.w - line.width;
    for (const Item& it : line.items) {
      const GlyphInfo& g = *it.glyph;
      // Blanks have already moved the pen in place(), so they need no quad.
      if (!g.visible || is_space(it.cp)) continue;
      const plat::Rect q{x + it.x + g.x0 * scale, y + g.y0 * scale, (g.x1 - g.x0) * scale,
                         (g.y1 - g.y0) * scale};
      out.push_back(PlacedGlyph{q, g.u0, g.v0, g.u1, g.v1, it.color});
    }
    y += line_h;
  }
  return out;
}

}  // namespace frontend
