#pragma once
// Turns one item of the interface's draw list into coloured, textured triangles in the item's own
// 2D units (screen pixels, or canvas units of a world-space canvas; y down): images with their
// sprite, tint and fill (from the left, from the bottom, or clockwise from the top), texts laid out
// in their rectangle, everything cut to the masks above it. Widgets that are not interactable are
// drawn dimmed. The sink decides where the triangles go (the screen or the world). Given a layout store
// (TextLayoutCache), a label keeps its layout until its text, size, rectangle size, alignment or font
// changes, so a long text costs one layout, not one a frame.
#include <cstdint>
#include <functional>
#include <vector>

#include <GLES3/gl3.h>

#include "frontend/TextLayout.h"
#include "frontend/TextLayoutCache.h"
#include "platform/ui/UiDrawItem.h"

namespace frontend {

struct UiVertex {
  plat::Vec2 pos;
  plat::Vec2 uv;
  plat::Color color;
};

class UiSink {
 public:
  virtual ~UiSink() = default;
  virtual void triangle(GLuint texture, const UiVertex& a, const UiVertex& b, const UiVertex& c) = 0;
};

class UiGeometry {
 public:
  struct Font {
    const GlyphSource* glyphs = nullptr;
    GLuint texture = 0;
    plat::Vec2 white_uv{0, 0};  // a texel of the font texture that is fully white
    // Where laid-out labels are kept between frames (none: each text is laid out when drawn), and the
    // font's generation for it.
    TextLayoutCache* layouts = nullptr;
    std::uint64_t generation = 0;
  };
  using SpriteLookup = std::function<GLuint(const std::string& sprite)>;

  UiGeometry(Font font, SpriteLookup sprites) : font_(font), sprites_(std::move(sprites)) {}

  // Code points missing from the font are appended to `missing`.
  void build(const plat::UiDrawItem& item, UiSink& sink, std::vector<char32_t>* missing) const;

  static plat::Color tint(const plat::Color& c, bool dimmed);

 private:
  void image(const plat::UiDrawItem& item, UiSink& sink) const;
  void text(const plat::UiDrawItem& item, UiSink& sink, std::vector<char32_t>* missing) const;
  // A quad cut to the item's mask; nothing when nothing of it is left.
  static void quad(UiSink& sink, GLuint tex, plat::Rect r, plat::Vec2 uv0, plat::Vec2 uv1,
                   const plat::Color& c, const plat::UiDrawItem& item);

  Font font_;
  SpriteLookup sprites_;
};

}  // namespace frontend
