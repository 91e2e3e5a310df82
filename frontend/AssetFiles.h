#pragma once
// Files named by game data (textures, sprites, sounds) below the assets folder. Names are relative
// and '/'-separated; a name with "." or ".." parts, a drive, a backslash, a colon or a control
// character is refused, so no data file can make the window read outside the assets folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace frontend {

class AssetFiles {
 public:
  explicit AssetFiles(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  static bool is_safe_name(std::string_view name);
  // The file's path when the name is safe and the file exists, else nothing.
  std::optional<std::filesystem::path> find(std::string_view name) const;
  // A whole file's bytes; false when it cannot be read.
  static bool read(const std::filesystem::path& path, std::string& out);

 private:
  std::filesystem::path root_;
};

}  // namespace frontend
