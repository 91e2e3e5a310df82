#pragma once
// What a destroyed placed object pays back, by its kind (the object name of its ghost template).
// Kinds not listed here ("Shelving - Prefab") pay nothing and show no refund toast.
#include <optional>
#include <string_view>

namespace game {

struct FurnitureRefundTable {
  static std::optional<float> refund(std::string_view kind);
};

}  // namespace game
