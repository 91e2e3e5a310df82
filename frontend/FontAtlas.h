#pragma once
// The interface font: the CJK font (Noto Sans CJK, Simplified Chinese face) baked into a Dear ImGui
// font atlas with only the glyphs the game's texts use: Latin, digits and punctuation at start, then
// every code point met in a text is added and the atlas rebuilt before the next frame. Without the
// font file it falls back to ImGui's built-in Latin font and says so once.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include <imgui.h>

#include "frontend/TextLayout.h"
#include "platform/core/Math.h"

namespace frontend {

class FontAtlas : public GlyphSource {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  static constexpr int kChineseFace = 2;  // "Noto Sans CJK SC" inside the collection
  static constexpr float kBakeSize = 40.0f;

  // Uses the current ImGui context's atlas.
  explicit FontAtlas(const std::filesystem::path& font_file = kDefaultFont, int face = kChineseFace);

  // Code points for the next rebuild (code points beyond U+FFFF are drawn with the fallback glyph).
  void want(std::string_view utf8);
  void want(char32_t c);
  // Bakes the atlas again when a new code point is wanted. Call outside an ImGui frame; true when it
  // was rebuilt (the texture must then be uploaded again).
  bool rebuild_if_needed();
  // Counts the bakes: laid-out text is stale once it changes.
  std::uint64_t generation() const { return generation_; }
  bool has_font_file() const { return !data_.empty(); }
  std::size_t glyph_count() const { return glyphs_.size(); }

  float base_size() const override { return size_; }
  const GlyphInfo* find(char32_t c) const override;
  const GlyphInfo* fallback() const override { return fallback_; }
  plat::Vec2 white_uv() const { return white_uv_; }

 private:
  std::string data_;
  int face_;
  std::set<char32_t> wanted_;
  bool dirty_ = true;
  std::uint64_t generation_ = 0;
  ImVector<ImWchar> ranges_;
  float size_ = kBakeSize;
  std::unordered_map<char32_t, GlyphInfo> glyphs_;
  const GlyphInfo* fallback_ = nullptr;
  plat::Vec2 white_uv_{0, 0};
};

}  // namespace frontend
