#pragma once
// Build mode: the placement ghost for a new object (a crate's unpack, the cheat panel) or for moving a
// placed one (its Move button), and the place action that ends it. There is no cancel: build mode ends
// only when the ghost is placed. SpawnBox's SpawnGhost, SpawnGhostMove and SpawnCustomShelf call these.
//
// What the place action does for an object is chosen by the kind, the object name of the template
// placed: "SideCashier", "VendingMachine04", "Restocker", "Shelf - Single", "Fridge", "Freezer" and
// "Shelving - Prefab". A new one gets a fresh identity written onto its template before the copy
// (UniqueID a new GUID, the new-object flag true); a moved one stores its new pose. Other kinds get
// neither: the copy carries what its template holds, and a moved one keeps its stored pose.
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace game {

struct BuildMode {
  // Where a moved object waits, far outside the store, until its ghost is placed.
  static constexpr plat::Vec3 kParking{-5144.0f, -1.94333f, -13435.0f};
  static constexpr const char* kMovedToast = "移动物体";
  static constexpr const char* kPlacedToast = "货架已放置";

  static void enter_new(const plat::Ref<plat::GameObject>& ghost);
  static void enter_move(plat::GameObject& current, const plat::Ref<plat::GameObject>& ghost);
  // Returns the object placed new, or nullptr (a move, or no ghost to place).
  static plat::GameObject* place(const plat::Ref<plat::GameObject>& finalObj);

  // The dispatch, by kind. True when the kind is one the placement knows.
  static bool dispatched(std::string_view kind);
  // New path: writes a fresh identity onto the template's component; false when nothing was written.
  static bool write_new_identity(plat::GameObject& tmpl, std::string_view kind);
  // Moving path: asks the moved object to store its pose; false when nothing was stored.
  static bool save_moved_pose(plat::GameObject& moved, std::string_view kind);
};

}  // namespace game
