/*
 * Pairs eleven of the numbers in Layers with their names in a single initializer, so nothing has
 * to call into this code; Default and IgnoreRay are not named here.
 */
#include "store_core/world/Layers.h"

namespace game {
namespace {

// Gives the engine the store's layer names when the game library is loaded.
[[maybe_unused]] const bool kNamed = [] {
  using plat::LayerMask;
  // The chain stops at the first name_layer that returns false, leaving the layers below it
  // unnamed. kNamed is true only if all of them succeeded.
  return LayerMask::name_layer(Layers::BoxLayer, "BoxLayer") &&
         LayerMask::name_layer(Layers::FloorLayer, "FloorLayer") &&
         LayerMask::name_layer(Layers::ShelfLevelLayer, "ShelfLevelLayer") &&
         LayerMask::name_layer(Layers::FixtureLayer, "FixtureLayer") &&
         LayerMask::name_layer(Layers::BigBoxLayer, "BigBoxLayer") &&
         LayerMask::name_layer(Layers::PriceTagLayer, "PriceTagLayer") &&
         LayerMask::name_layer(Layers::NoBuildSurfaceLayer, "NoBuildSurfaceLayer") &&
         LayerMask::name_layer(Layers::InteractableLayer, "InteractableLayer") &&
         LayerMask::name_layer(Layers::SideCashierLayer, "SideCashierLayer") &&
         LayerMask::name_layer(Layers::VendingMachineLayer, "VendingMachineLayer") &&
         LayerMask::name_layer(Layers::RestockerLayer, "RestockerLayer");
}();

}  // namespace
}  // namespace game
