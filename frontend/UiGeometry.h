#pragma once
// Turns one item of the interface's draw list into coloured, textured triangles in the item's own
// 2D units (screen pixels, or canvas units of a world-space canvas; y down): images with their
// sprite, tint and fill (from the left, from the bottom, or clockwise from the top), texts laid out
// in their rectangle, everything cut to the masks above it. Widgets that are not interactable are
// drawn dimmed. The sink decides where the triangles go (the screen or the world). Given a layout store,
// a label keeps its layout until its text, size, rectangle or alignment changes, so a long text costs
// one layout, not one a frame.
#include <functional>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "frontend/TextLayout.h"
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
  };
  using SpriteLookup = std::function<GLuint(const std::string& sprite)>;

  // The last layout of each label, by its Text: kept by the drawer from frame to frame and reused while
  // the label's runs, size, rectangle and alignment stay the same. Cleared when the font is baked again.
  struct Layouts {
    struct Laid {
      std::vector<plat::TextRun> runs;
      float font_size = 0;
      plat::Rect rect;
      plat::TextAlign alignment = plat::TextAlign::TopLeft;
      std::vector<PlacedGlyph> glyphs;
      bool valid = false;
    };
    static constexpr std::size_t kMax = 4096;  // labels kept; beyond, the cache starts again
    std::unordered_map<const plat::Component*, Laid> laid;
    std::size_t layouts_made = 0;
    void clear() { laid.clear(); }
  };

  UiGeometry(Font font, SpriteLookup sprites, Layouts* layouts = nullptr)
      : font_(font), sprites_(std::move(sprites)), layouts_(layouts) {}

  // Code points missing from the font are appended to `missing`.
  void build(const plat::UiDrawItem& item, UiSink& sink, std::vector<char32_t>* missing) const;

  static plat::Color tint(const plat::Color& c, bool dimmed);

 private:
  void image(const plat::UiDrawItem& item, UiSink& sink) const;
  void text(const plat::UiDrawItem& item, UiSink& sink, std::vector<char32_t>* missing) const;
  // A quad cut to the item's mask; nothing when nothing of it is left.
  static void quad(UiSink& sink, GLuint tex, plat::Rect r, plat::Vec2 uv0, plat::Vec2 uv1,
                   const plat::Color& c, const plat::UiDrawItem& item);

  std::vector<PlacedGlyph> laid_out(const plat::UiDrawItem& item, std::vector<char32_t>* missing) const;

  Font font_;
  SpriteLookup sprites_;
  Layouts* layouts_;
};

}  // namespace frontend
