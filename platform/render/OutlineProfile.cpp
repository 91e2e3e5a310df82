/*
 * Registers the "outline" asset kind during static initialisation, with a loader that builds a
 * profile from its record and checks the width.
 */
#include "platform/render/OutlineProfile.h"

#include <cmath>

#include "platform/core/AssetRecord.h"
#include "platform/core/Assets.h"

namespace plat {

PLAT_REFLECT_STRUCT(OutlineProfile) {
  t.field("color", &OutlineProfile::color).field("width", &OutlineProfile::width);
}

namespace {
[[maybe_unused]] const bool registered = [] {
  Assets::current().register_kind(
      "outline",
      [](const std::string& name, const Json& desc, std::string& error) -> std::unique_ptr<Object> {
        auto p = load_asset_record<OutlineProfile>(name, desc, error);
        // The range test is negated so that a NaN width, which fails both comparisons, is refused
        // too.
        if (p && !(p->width >= 0.0f && p->width <= 20.0f)) {
          error = "OutlineProfile '" + name + "': width must be between 0 and 20";
          return nullptr;
        }
        return p;
      });
  return true;
}();
}  // namespace

}  // namespace plat
