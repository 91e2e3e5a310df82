#pragma once
// Tells the engine which of the store's objects carry a save identity (boxes, crates, shelf units,
// vending machines and employees), so scripts and the state dump can find them by their UniqueID.
namespace game {

struct SaveIdentityLister {
  // Registered when the program starts; calling it again is harmless.
  static void install();
};

}  // namespace game
