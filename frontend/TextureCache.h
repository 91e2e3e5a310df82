#pragma once
// Textures of materials and interface sprites, loaded once from the assets folder (PNG, JPEG, ...)
// with their mipmaps. The device's texture detail (mip limit) drops that many of the finest levels.
// A file that is missing or unreadable is logged once and gives 0 (drawn in plain colour).
#include <map>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include "frontend/AssetFiles.h"

namespace frontend {

class TextureCache {
 public:
  explicit TextureCache(const AssetFiles& files) : files_(files) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // A material texture: a file under the assets folder ("textures/wood.png").
  GLuint texture(std::string_view file);
  // An interface sprite: a file name with its extension, or a bare name read as "sprites/<name>.png".
  GLuint sprite(std::string_view name);
  // Applies the device's texture detail to every texture (cheap when it has not changed).
  void set_mip_limit(int limit);

 private:
  GLuint load(const std::string& file);

  const AssetFiles& files_;
  std::map<std::string, GLuint, std::less<>> textures_;  // 0: known to be missing
  std::map<GLuint, int> levels_;                         // mipmap levels of each texture
  int mip_limit_ = 0;
};

}  // namespace frontend
