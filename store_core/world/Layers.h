#pragma once
// The store's physics layers by number, and the names scene data gives them. The aim decides what the
// player looks at from these; layer 2 (ignore-ray) holds triggers, previews and customer bodies.
#include "platform/physics/LayerMask.h"

namespace game {

struct Layers {
  static constexpr int Default = plat::LayerMask::Default;
  static constexpr int IgnoreRay = plat::LayerMask::IgnoreRay;
  static constexpr int BoxLayer = 6;
  static constexpr int FloorLayer = 7;
  static constexpr int ShelfLevelLayer = 8;
  static constexpr int FixtureLayer = 11;
  static constexpr int BigBoxLayer = 12;
  static constexpr int PriceTagLayer = 13;
  static constexpr int NoBuildSurfaceLayer = 14;
  static constexpr int InteractableLayer = 15;
  static constexpr int SideCashierLayer = 18;
  static constexpr int VendingMachineLayer = 19;
  static constexpr int RestockerLayer = 21;
};

}  // namespace game
