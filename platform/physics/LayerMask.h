#pragma once
// Physics layers 0..31 (the layer of a GameObject) and masks of them for ray casts.
// The engine knows two layers by number: 0 (Default) and 2, the ignore-ray layer that the default query
// skips. Every other layer's meaning and name is the game's: it names its layers with name_layer.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace plat {

class LayerMask {
 public:
  static constexpr int Default = 0;
  static constexpr int IgnoreRay = 2;

  static constexpr std::uint32_t kAll = 0xFFFFFFFFu;
  // What a ray cast meets when no mask is given: every layer but the ignore-ray layer.
  static constexpr std::uint32_t kDefaultQuery = ~(1u << IgnoreRay);

  // The mask of one layer; 0 for a number outside 0..31.
  static constexpr std::uint32_t of(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
  static constexpr bool contains(std::uint32_t mask, int layer) { return (mask & of(layer)) != 0; }

  // Names as scene data writes them ("Default", "IgnoreRay" and the game's own).
  // name_to_layer gives -1 for an unknown name; layer_to_name gives "" for an unnamed layer.
  // name_layer gives a layer (0..31) its name, replacing an earlier one; false for a number out of range.
  static bool name_layer(int layer, std::string_view name);
  static int name_to_layer(std::string_view name);
  static std::string_view layer_to_name(int layer);
  // The mask of several named layers; unknown names are logged and left out.
  static std::uint32_t get_mask(std::initializer_list<std::string_view> names);
};

}  // namespace plat
