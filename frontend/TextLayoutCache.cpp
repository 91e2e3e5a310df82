/*
 * Hands out a label's glyphs from its entry and lays them out again only when an input has
 * changed. glyphs() marks the entry as used, and end_frame() clears the marks and drops entries
 * without one, so it belongs after the last label of a frame.
 */
#include "frontend/TextLayoutCache.h"

namespace frontend {

const std::vector<PlacedGlyph>& TextLayoutCache::glyphs(const void* label, const Runs& runs, float font_size,
                                                        const plat::Rect& rect, plat::TextAlign align,
                                                        const GlyphSource& font,
                                                        std::uint64_t font_generation,
                                                        std::vector<char32_t>* missing) {
  Entry& e = entries_[label];
  e.used = true;
  // The runs are compared by pointer, not by text. The entry shares ownership of them, so a new
  // text cannot turn up at the old address. A new entry has a null font and so is laid out at
  // once.
  if (e.runs != runs || e.font_size != font_size || e.w != rect.w || e.h != rect.h || e.align != align ||
      e.font != &font || e.font_generation != font_generation) {
    e.runs = runs;
    e.font_size = font_size;
    e.w = rect.w;
    e.h = rect.h;
    e.align = align;
    e.font = &font;
    e.font_generation = font_generation;
    e.glyphs =
        runs ? TextLayout::layout(*runs, font_size, plat::Rect{0, 0, rect.w, rect.h}, align, font, missing)
             : std::vector<PlacedGlyph>{};
    keep_inside(e.glyphs, rect.w, rect.h);
    ++layouts_;
  }
  return e.glyphs;
}

void TextLayoutCache::keep_inside(std::vector<PlacedGlyph>& glyphs, float, float h) {
  if (!(h > 0.0f)) return;
  // Glyphs partly inside stay whole; the width plays no part.
  std::erase_if(glyphs, [h](const PlacedGlyph& g) { return g.quad.bottom() <= 0.0f || g.quad.y >= h; });
}

void TextLayoutCache::end_frame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      it = entries_.erase(it);
    }
  }
}

}  // namespace frontend
