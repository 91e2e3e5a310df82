#pragma once
// Writes RGBA pictures as PNG files (the screenshots).
#include <string>
#include <vector>

namespace frontend {

class PngFile {
 public:
  // False with `error` set when the file cannot be written.
  static bool write(const std::string& path, const std::vector<unsigned char>& rgba, int width, int height,
                    std::string& error);
};

}  // namespace frontend
