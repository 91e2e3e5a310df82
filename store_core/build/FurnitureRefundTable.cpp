/*
 * Finds a kind's refund by exact, case-sensitive text in a fixed table.
 */
#include "store_core/build/FurnitureRefundTable.h"

#include <array>
#include <utility>

#include "store_core/save/ObjectKinds.h"

namespace game {

std::optional<float> FurnitureRefundTable::refund(std::string_view kind) {
  static constexpr std::array<std::pair<std::string_view, float>, 6> kTable{{
      {ObjectKinds::kShelfSingle, 99.99f},
      {ObjectKinds::kFreezer, 214.99f},
      {ObjectKinds::kFridge, 149.99f},
      {ObjectKinds::kRestocker, 650.0f},
      {ObjectKinds::kSideCashier, 214.99f},
      {ObjectKinds::kVendingMachine, 175.0f},
  }};
  for (const auto& [name, amount] : kTable)
    if (name == kind) return amount;
  // An empty optional, unlike 0, lets callers skip both the payment and the toast.
  return std::nullopt;
}

}  // namespace game
