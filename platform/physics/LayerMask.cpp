/*
 * Keeps one table of 32 layer names and turns names into numbers and masks by searching it.
 */
#include "platform/physics/LayerMask.h"

#include <array>
#include <string>

#include "platform/core/Log.h"

namespace plat {
namespace {
// Filled before main() by the game's own registrations, read afterwards.
std::array<std::string, 32>& names() {
  // Built on first use, so registrations that run before main() find it ready whatever their
  // order.
  static std::array<std::string, 32> n = [] {
    std::array<std::string, 32> init;
    init[LayerMask::Default] = "Default";
    init[LayerMask::IgnoreRay] = "IgnoreRay";
    return init;
  }();
  return n;
}
}  // namespace

bool LayerMask::name_layer(int layer, std::string_view name) {
  if (layer < 0 || layer >= 32) return false;
  names()[layer] = std::string(name);
  return true;
}

int LayerMask::name_to_layer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  // If two layers share a name, the lower number wins.
  for (int layer = 0; layer < 32; ++layer)
    if (names()[layer] == name) return layer;
  return -1;
}

std::string_view LayerMask::layer_to_name(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return names()[layer];
}

std::uint32_t LayerMask::get_mask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view n : names) {
    const int layer = name_to_layer(n);
    if (layer < 0) {
      Log::error("unknown physics layer name '" + std::string(n) + "'");
      continue;
    }
    // Layers 0 and 2 together give 1 | 4 = 5.
    mask |= of(layer);
  }
  return mask;
}

}  // namespace plat
