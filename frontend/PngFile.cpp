/*
 * Checks that the buffer holds at least width * height * 4 bytes, then has stb_image_write write
 * it as tightly packed rows.
 */
#include "frontend/PngFile.h"

#include <cerrno>
#include <cstring>

#include <stb/stb_image_write.h>

namespace frontend {

bool PngFile::write(const std::string& path, const std::vector<unsigned char>& rgba, int width, int height,
                    std::string& error) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    error = "no picture to write";
    return false;
  }
  // Cleared first, so that an errno left by earlier work is not reported as the cause.
  errno = 0;
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    error =
        "cannot write \"" + path + "\"" + (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return false;
  }
  return true;
}

}  // namespace frontend
