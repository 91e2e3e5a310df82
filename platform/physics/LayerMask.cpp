#include "platform/physics/LayerMask.h"

#include <string>

#include "platform/core/Log.h"

namespace plat {
namespace {
struct Named {
  int layer;
  std::string_view name;
};
constexpr Named kNames[] = {
    {LayerMask::Default, "Default"},
    {LayerMask::IgnoreRay, "IgnoreRay"},
    {LayerMask::BoxLayer, "BoxLayer"},
    {LayerMask::FloorLayer, "FloorLayer"},
    {LayerMask::ShelfLevelLayer, "ShelfLevelLayer"},
    {LayerMask::FixtureLayer, "FixtureLayer"},
    {LayerMask::BigBoxLayer, "BigBoxLayer"},
    {LayerMask::PriceTagLayer, "PriceTagLayer"},
    {LayerMask::NoBuildSurfaceLayer, "NoBuildSurfaceLayer"},
    {LayerMask::InteractableLayer, "InteractableLayer"},
    {LayerMask::SideCashierLayer, "SideCashierLayer"},
    {LayerMask::VendingMachineLayer, "VendingMachineLayer"},
    {LayerMask::RestockerLayer, "RestockerLayer"},
};
}  // namespace

int LayerMask::name_to_layer(std::string_view name) {
  for (const Named& n : kNames)
    if (n.name == name) return n.layer;
  return -1;
}

std::string_view LayerMask::layer_to_name(int layer) {
  for (const Named& n : kNames)
    if (n.layer == layer) return n.name;
  return {};
}

std::uint32_t LayerMask::get_mask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view n : names) {
    const int layer = name_to_layer(n);
    if (layer < 0) {
      Log::error("unknown physics layer name '" + std::string(n) + "'");
      continue;
    }
    mask |= of(layer);
  }
  return mask;
}

}  // namespace plat
