#pragma once
// The save the store-visit tests start from: a "Shelving - Prefab" unit stocked with priced goods (one
// over its tolerance, and three slots as an old or damaged save leaves them) and a "Shelf - Single" in
// the customers' way; and a way to compare whole save folders.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/save/SaveValue.h"

namespace customerstest {

struct VisitSave {
  static constexpr const char* kUnit = "unit-0001";
  static constexpr const char* kBlock = "unit-0002";
  static constexpr plat::Vec3 kUnitPos{4.0f, 0.0f, 8.0f};   // 3.0 x 0.6, facing +z
  static constexpr plat::Vec3 kBlockPos{4.0f, 0.0f, 5.6f};  // 2.0 x 0.6, between the look points and the unit

  struct Stocked {
    const char* slot;
    const char* item;
    float price;
    bool never_taken() const;  // no usable price, or an item the catalogue does not have
  };
  static const std::vector<Stocked>& goods();
  static void prepare(const std::filesystem::path& folder);

  // Every entry of the three files, as the folder holds them; equal with a NaN equal to the same NaN.
  using Contents = std::vector<std::pair<std::string, plat::SaveValue>>;
  static Contents contents(const std::filesystem::path& folder);
  static bool same(const plat::SaveValue& a, const plat::SaveValue& b);
  static bool same(const Contents& a, const Contents& b);
};

}  // namespace customerstest
