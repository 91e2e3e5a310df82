/*
 * Loads image files into OpenGL textures on first request and keeps them by file name until the
 * cache is destroyed. sprite() turns a short name into a path and goes through texture(), which
 * calls load() for names it has not seen. The calls that load, change or delete textures need the
 * GL context to be current, the destructor included.
 */
#include "frontend/TextureCache.h"

#include <algorithm>
#include <cmath>

#include <stb/stb_image.h>

#include "platform/core/Log.h"

namespace frontend {
namespace {

int levels_for(int w, int h) {
  // Counts the full mipmap chain down to 1 x 1: 300 x 20 gives 1 + 8 = 9 levels.
  return 1 + static_cast<int>(std::floor(std::log2(std::max(1, std::max(w, h)))));
}

void apply_base_level(GLuint tex, int levels, int limit) {
  glBindTexture(GL_TEXTURE_2D, tex);
  // Small textures stop at their last level: a 4 x 4 image has 3 levels, so a limit of 5 becomes
  // 2.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::clamp(limit, 0, levels - 1));
}

}  // namespace

TextureCache::~TextureCache() {
  for (auto& [name, tex] : textures_)
    if (tex) glDeleteTextures(1, &tex);
}

GLuint TextureCache::texture(std::string_view file) {
  if (file.empty()) return 0;
  if (auto it = textures_.find(file); it != textures_.end()) return it->second;
  const std::string key(file);
  const GLuint tex = load(key);
  // A failed load is stored as 0 too, so a bad file is tried and logged once, not at each draw.
  textures_.emplace(key, tex);
  return tex;
}

GLuint TextureCache::sprite(std::string_view name) {
  if (name.empty()) return 0;
  // The dot must come after the last slash: "a.b/c" has no extension and becomes
  // "sprites/a.b/c.png".
  const bool has_extension =
      name.rfind('.') != std::string_view::npos &&
      name.rfind('.') > (name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/'));
  return texture(has_extension ? std::string(name) : "sprites/" + std::string(name) + ".png");
}

GLuint TextureCache::load(const std::string& file) {
  const auto path = files_.find(file);
  if (!path) {
    plat::Log::info("texture \"" + file + "\" is not in the assets folder: drawn in plain colour");
    return 0;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load(path->string().c_str(), &w, &h, &n, 4);
  if (!pixels) {
    plat::Log::error("texture \"" + file + "\" cannot be read: " + stbi_failure_reason());
    return 0;
  }
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  stbi_image_free(pixels);
  // Done while the base level is still 0, as the mipmaps are built from the base level.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  levels_[tex] = levels_for(w, h);
  apply_base_level(tex, levels_[tex], mip_limit_);
  return tex;
}

void TextureCache::set_mip_limit(int limit) {
  if (limit == mip_limit_) return;
  // Kept for textures loaded later; those already loaded are changed below without reading their
  // files again.
  mip_limit_ = limit;
  for (auto& [tex, levels] : levels_) apply_base_level(tex, levels, limit);
}

}  // namespace frontend
