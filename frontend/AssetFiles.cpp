#include "frontend/AssetFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace frontend {

bool AssetFiles::is_safe_name(std::string_view name) {
  if (name.empty() || name.size() > 512 || name.front() == '/') return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> AssetFiles::find(std::string_view name) const {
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
  return static_cast<bool>(in) || in.eof();
}

}  // namespace frontend
