/*
 * Registers the "material" asset kind during static initialisation, with a loader that makes a
 * Material from its description.
 */
#include "platform/render/Material.h"

#include "platform/core/AssetRecord.h"
#include "platform/core/Assets.h"

namespace plat {

PLAT_REFLECT_STRUCT(Material) { t.field("color", &Material::color).field("texture", &Material::texture); }

namespace {
// The variable matters only for its initialiser, which does the registering.
[[maybe_unused]] const bool registered = [] {
  Assets::current().register_kind(
      "material",
      [](const std::string& name, const Json& desc, std::string& error) -> std::unique_ptr<Object> {
        return load_asset_record<Material>(name, desc, error);
      });
  return true;
}();
}  // namespace

}  // namespace plat
