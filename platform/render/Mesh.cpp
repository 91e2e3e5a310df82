/*
 * Registers the "mesh" asset kind and refuses at load any geometry that check faults, so a mesh
 * loaded this way has whole triangles, finite points and indices in range.
 */
#include "platform/render/Mesh.h"

#include <cmath>

#include "platform/core/AssetRecord.h"
#include "platform/core/Assets.h"

namespace plat {

PLAT_REFLECT_STRUCT(Mesh) { t.field("positions", &Mesh::positions).field("indices", &Mesh::indices); }

// An empty result means the geometry passed; any text is the first fault found.
std::string Mesh::check() const {
  if (indices.empty() || indices.size() % 3 != 0) return "indices must list whole triangles (three each)";
  for (const Vec3& p : positions)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return "a position is not finite";
  // An empty positions list needs no test of its own, since there is at least one index by now and
  // it fails here.
  for (std::size_t i = 0; i < indices.size(); ++i)
    if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= positions.size())
      return "index " + std::to_string(i) + " (" + std::to_string(indices[i]) + ") names no position";
  return {};
}

Bounds Mesh::local_bounds() const {
  if (positions.empty()) return Bounds{};
  // Starts at the first point, because a default box would wrongly take in the origin.
  Bounds b{positions[0], Vec3(0)};
  for (const Vec3& p : positions) b.encapsulate(p);
  return b;
}

namespace {
[[maybe_unused]] const bool registered = [] {
  Assets::current().register_kind(
      "mesh", [](const std::string& name, const Json& desc, std::string& error) -> std::unique_ptr<Object> {
        auto m = load_asset_record<Mesh>(name, desc, error);
        if (!m) return nullptr;
        if (std::string fault = m->check(); !fault.empty()) {
          error = "Mesh '" + name + "': " + fault;
          return nullptr;
        }
        return m;
      });
  return true;
}();
}  // namespace

}  // namespace plat
