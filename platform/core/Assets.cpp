/*
 * Keeps data assets in one ordered map under "kind/name" keys and owns them, while templates are
 * held by name as references only. Descriptions go through the factory registered for their kind
 * and then take the same path into the map as assets made in code. `reference_text` goes the other
 * way, from an object back to its name.
 */
#include "platform/core/Assets.h"

#include "platform/core/GameObject.h"

namespace plat {

bool Assets::is_safe_name(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  // Read as unsigned so that bytes from 0x80 up, as in UTF-8 names, are not taken for negative
  // values below 0x20.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  std::size_t start = 0;
  while (true) {
    const auto slash = name.find('/', start);
    const std::string_view part =
        name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
    // A slash at the start, at the end or doubled gives an empty part: "a/" yields "a", then "",
    // and fails.
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

namespace {
std::string key(std::string_view kind, std::string_view name) {
  std::string k(kind);
  k += '/';
  k += name;
  return k;
}
}  // namespace

Assets& Assets::current() {
  static Assets a;
  return a;
}

void Assets::register_kind(std::string kind, Factory f) { factories_[std::move(kind)] = std::move(f); }
bool Assets::has_kind(std::string_view kind) const { return factories_.find(kind) != factories_.end(); }

Object* Assets::add(const std::string& kind, const std::string& name, const nlohmann::json& desc,
                    std::string& error) {
  auto it = factories_.find(kind);
  if (it == factories_.end()) {
    error = "unknown asset kind '" + kind + "'";
    return nullptr;
  }
  std::unique_ptr<Object> a = it->second(name, desc, error);
  // On failure the map is untouched, so an earlier asset of this name stays.
  if (!a) return nullptr;
  return add(kind, name, std::move(a));
}

Object* Assets::add(const std::string& kind, const std::string& name, std::unique_ptr<Object> asset) {
  Object* raw = asset.get();
  // Replacing an asset frees the old one, so raw pointers handed out for it earlier must not be
  // used any more.
  assets_[key(kind, name)] = std::move(asset);
  return raw;
}

Object* Assets::find(std::string_view kind, std::string_view name) const {
  auto it = assets_.find(key(kind, name));
  return it == assets_.end() ? nullptr : it->second.get();
}

std::vector<std::string> Assets::names(std::string_view kind) const {
  std::vector<std::string> out;
  // The slash keeps kind "mesh" from also matching keys of a kind "meshes".
  const std::string prefix = std::string(kind) + "/";
  for (auto& [k, v] : assets_)
    if (k.compare(0, prefix.size(), prefix) == 0) out.push_back(k.substr(prefix.size()));
  return out;
}

void Assets::add_template(const std::string& name, GameObject* root) { templates_[name] = RefBase(root); }
GameObject* Assets::find_template(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : static_cast<GameObject*>(it->second.raw());
}
std::vector<std::string> Assets::template_names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : templates_) out.push_back(k);
  return out;
}

std::string Assets::reference_text(const Object* o) const {
  // Without this, a null `o` would match a template entry that no longer has an object.
  if (!o) return {};
  for (auto& [name, root] : templates_)
    if (root.raw() == o) return "template:" + name;
  for (auto& [k, a] : assets_)
    if (a.get() == o) return "asset:" + k;
  return {};
}

// The factories stay, so kinds need no second registration.
void Assets::clear() {
  assets_.clear();
  templates_.clear();
}

}  // namespace plat
