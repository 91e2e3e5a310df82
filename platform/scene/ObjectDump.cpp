/*
 * Reads a live object tree back into JSON under the member names the scene builder accepts; of()
 * calls itself for each child, and text() prints the result.
 */
#include "platform/scene/ObjectDump.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace plat {

nlohmann::json ObjectDump::of(const GameObject& o) {
  nlohmann::json node = nlohmann::json::object();
  node["name"] = o.name();
  node["tag"] = o.tag();
  node["layer"] = o.layer();
  node["active"] = o.active_self();
  const Transform& t = o.transform();
  node["pos"] = Codec<Vec3>::dump(t.local_position());
  node["rot"] = Codec<Quat>::dump(t.local_rotation());
  node["scale"] = Codec<Vec3>::dump(t.local_scale());
  nlohmann::json components = nlohmann::json::array();
  for (const auto& c : o.components()) {
    nlohmann::json entry = c->type().dump(*c);
    // Set after the field dump, so these two win over any field of the same name; the builder does
    // not read them as fields either.
    entry["type"] = std::string(c->type_name());
    entry["enabled"] = c->enabled();
    components.push_back(std::move(entry));
  }
  node["components"] = std::move(components);
  nlohmann::json children = nlohmann::json::array();
  for (const GameObject* k : o.children()) children.push_back(of(*k));
  node["children"] = std::move(children);
  return node;
}

// Indents by two spaces and leaves non-ASCII characters unescaped.
std::string ObjectDump::text(const GameObject& o) {
  // Texts that are not valid UTF-8 are shown with replacement characters instead of failing the dump.
  return of(o).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace plat
