/*
 * Collects wanted code points in a set and bakes them into ImGui's atlas on demand. want() only
 * marks the atlas dirty; rebuild_if_needed() bakes and refreshes the size, white texel, glyph map
 * and fallback together. Pointers from find() hold until the next rebuild clears the map.
 */
#include "frontend/FontAtlas.h"

#include "frontend/AssetFiles.h"
#include "frontend/Utf8.h"
#include "platform/core/Log.h"

namespace frontend {

FontAtlas::FontAtlas(const std::filesystem::path& font_file, int face) : face_(face) {
  if (!AssetFiles::read(font_file, data_)) {
    data_.clear();
    plat::Log::info("the CJK font \"" + font_file.string() +
                    "\" is missing (Debian fonts-noto-cjk): texts are drawn in the built-in Latin font");
  }
  // Plain inserts are enough here, because dirty_ starts true and the first rebuild runs anyway.
  for (char32_t c = 0x20; c < 0x7F; ++c) wanted_.insert(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) wanted_.insert(c);
  want("€…•–—‘’“”×÷√✓￥，。！？：；（）【】、《》·");
}

void FontAtlas::want(char32_t c) {
  // The upper limit lets the later cast to ImWchar keep the value even where that type has 16
  // bits.
  if (c < 0x20 || c > 0xFFFF || c == 0xFFFD) return;
  // Only a code point that is new to the set costs another bake; repeated text costs none.
  if (wanted_.insert(c).second) dirty_ = true;
}

void FontAtlas::want(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) want(Utf8::next(utf8, pos));
}

bool FontAtlas::rebuild_if_needed() {
  if (!dirty_) return false;
  dirty_ = false;
  ++generation_;
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  atlas.Clear();
  ImFont* font = nullptr;
  if (!data_.empty()) {
    ImFontGlyphRangesBuilder b;
    for (char32_t c : wanted_) b.AddChar(static_cast<ImWchar>(c));
    // ranges_ is a member because ImGui keeps the pointer to it until the bake below; a local
    // would be gone if baking moved elsewhere.
    ranges_.clear();
    b.BuildRanges(&ranges_);
    ImFontConfig cfg;
    cfg.FontNo = face_;
    cfg.FontDataOwnedByAtlas = false;  // kept here, so that rebuilding never reads the file again
    cfg.OversampleH = 2;
    cfg.OversampleV = 1;
    font = atlas.AddFontFromMemoryTTF(data_.data(), static_cast<int>(data_.size()), kBakeSize, &cfg,
                                      ranges_.Data);
  }
  if (!font) font = atlas.AddFontDefault();
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &w, &h);  // bakes
  size_ = font->FontSize;
  white_uv_ = plat::Vec2(atlas.TexUvWhitePixel.x, atlas.TexUvWhitePixel.y);
  glyphs_.clear();
  for (const ImFontGlyph& g : font->Glyphs)
    glyphs_[g.Codepoint] =
        GlyphInfo{g.AdvanceX, g.X0, g.Y0, g.X1, g.Y1, g.U0, g.V0, g.U1, g.V1, g.Visible != 0};
  // Looked up in the refilled map, since clear() has left the old pointer dangling.
  fallback_ = font->FallbackGlyph ? find(font->FallbackGlyph->Codepoint) : nullptr;
  return true;
}

const GlyphInfo* FontAtlas::find(char32_t c) const {
  auto it = glyphs_.find(c);
  return it == glyphs_.end() ? nullptr : &it->second;
}

}  // namespace frontend
