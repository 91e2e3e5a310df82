/*
 * Resolves asset names to paths under the root and loads whole files. read() checks no names, so a
 * name from game data has to go through find() first.
 */
#include "frontend/AssetFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Assets.h"

namespace frontend {

bool AssetFiles::is_safe_name(std::string_view name) { return plat::Assets::is_safe_name(name); }

std::optional<std::filesystem::path> AssetFiles::find(std::string_view name) const {
  // Must come before the join: an absolute right-hand path would replace root_ altogether.
  if (!is_safe_name(name)) return std::nullopt;
  std::filesystem::path p = root_ / std::filesystem::path(std::string(name));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
  return p;
}

bool AssetFiles::read(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = std::move(s).str();
  // An empty file sets failbit on s, not on in, so it still returns true with out empty.
  return static_cast<bool>(in) || in.eof();
}

}  // namespace frontend
