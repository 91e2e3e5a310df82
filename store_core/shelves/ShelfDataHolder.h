#pragma once
// One placed shelf unit (single shelf, shelving rack, fridge or freezer) on the fixture's root object.
// Layout: bars (ShelfData) are direct children of the root; every slot (SlotData) has the root as its
// third ancestor (slot -> group -> bar -> root). Bar names and slot names are distinct within a unit:
// they are part of its save keys.
//
// Its identity (UniqueID and instiatedItem: true when placed new, false when restored) is written onto
// the template before each copy. A new unit registers itself when it is created (the frame it is
// placed in); a restored one restores itself 0.2 s after it starts (its bars and slots have started by
// then) - pose, stocked slots with their records, prices and tags, the bars' restock items - in one step.
//
// Move (while the store is closed) and destroy (with the eraser) follow build/FixtureLifecycle.h.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"
#include "store_core/build/PlacedFixture.h"
#include "store_core/catalogue/ItemClass.h"

namespace game {

class ShelfData;

class ShelfDataHolder : public PlacedFixture {
  PLAT_COMPONENT(ShelfDataHolder)

  static constexpr float kSpawnWait = 0.2f;
  static constexpr float kBarEraseSpacing = 0.2f;
  static constexpr char kMoveWhileOpenText[] = "关店搬货架!\0\0\0\0\0\0\0\0\0";  // nine U+0000 follow
  static constexpr std::string_view kMoveWhileOpen{kMoveWhileOpenText, sizeof(kMoveWhileOpenText) - 1};
  static constexpr const char* kRestockerUsing = "RESTOCKER USING THIS!";
  static constexpr const char* kDestroyed = "SHELF DESTROYED";

  std::string UniqueID;
  std::vector<plat::Ref<plat::GameObject>> slots;  // scene: every slot object, in restore order
  std::vector<plat::Ref<ShelfData>> shelfBars;     // scene: the unit's bars, in erase order
  std::string itemId;                              // run-time: the item id read for the current slot
  bool instiatedItem = false;
  std::vector<std::string> Capable;            // scene: accepted item categories
  plat::Ref<plat::GameObject> myType;          // scene: the placement ghost template; its name is the kind
  plat::Ref<plat::GameObject> arriveWaypoint;  // scene
  ItemClass tempAdder;                         // run-time: the last record built by the restore
  bool SomeoneAtShelf = false;
  bool currentlyNoDestroy = false;
  bool destroyProgress = false;

  // The Move and Destroy context buttons, bound by the aim.
  void MoveShelf();
  void DestroyShelfy();
  // Stores the pose after a confirmed move (build mode).
  void SaveObjectData();
  // The destroy: every bar erased 0.2 s apart, the keys swept, the unit shrunk away, the refund paid.
  plat::Routine DestroyShelf();

  // As a placed fixture: the kind, the identity and the Move and Destroy buttons.
  bool is_kind(std::string_view kind) const override;  // the four shelf-unit kinds
  const std::string& fixture_id() const override { return UniqueID; }
  void set_identity(const std::string& id, bool placed_new) override {
    UniqueID = id;
    instiatedItem = placed_new;
  }
  void move_fixture() override { MoveShelf(); }
  void destroy_fixture() override { DestroyShelfy(); }
  void save_fixture_pose() override { SaveObjectData(); }

  // Restore or register, 0.2 s after the unit starts.
  plat::Routine Spawn();

  void on_create() override;
  void on_start() override;

 private:
  void Restore();
  void Register();
  bool registered_ = false;
};

}  // namespace game
