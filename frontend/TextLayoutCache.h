#pragma once
// Keeps each label's layout until something it depends on changes: its text (the label's runs, which
// stay the same object until the text changes), its size in units, its rectangle's size, its
// alignment or the font (a rebake). So a long text costs its layout once, not once a frame. Glyphs
// are kept relative to the rectangle's corner, so a label that only moves is not laid out again.
// Labels not drawn in a frame are forgotten at its end. Glyphs that lie wholly above or below a
// rectangle with a height are not drawn (a text longer than its label shows what fits and the lines
// next to it, not a column of thousands of lines), so what a frame draws grows with the label, not
// with its text.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "frontend/TextLayout.h"

namespace frontend {

class TextLayoutCache {
 public:
  using Runs = std::shared_ptr<const std::vector<plat::TextRun>>;

  // The label's glyphs relative to the corner of `rect` (add rect.x, rect.y to place them). `label`
  // names the label (its component); `font_generation` changes whenever the font's glyphs do. Valid
  // until the next call for the same label or end_frame().
  const std::vector<PlacedGlyph>& glyphs(const void* label, const Runs& runs, float font_size,
                                         const plat::Rect& rect, plat::TextAlign align,
                                         const GlyphSource& font, std::uint64_t font_generation,
                                         std::vector<char32_t>* missing);
  // Drops the glyphs (relative to a rectangle of this size) that lie wholly above or below it; a
  // rectangle without height keeps them all.
  static void keep_inside(std::vector<PlacedGlyph>& glyphs, float w, float h);
  // Forgets the labels that were not placed since the last call.
  void end_frame();

  // Layouts made so far (for tests and the frame overlay).
  std::uint64_t layouts() const { return layouts_; }

 private:
  struct Entry {
    Runs runs;
    float font_size = 0, w = 0, h = 0;
    plat::TextAlign align = plat::TextAlign::TopLeft;
    const GlyphSource* font = nullptr;
    std::uint64_t font_generation = 0;
    std::vector<PlacedGlyph> glyphs;  // relative to the rectangle's corner
    bool used = false;
  };
  std::unordered_map<const void*, Entry> entries_;
  std::uint64_t layouts_ = 0;
};

}  // namespace frontend
