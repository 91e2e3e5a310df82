#pragma once
// One goods box: copies of one catalogue item in the slots its template defines (SlotListener objects,
// direct children of the box; each slot's first child is the point its item rises to, the item model is
// its second child). A label shows the item's picture and "x" + the count, or the empty-box picture and
// "x0". Its identity (UniqueID; instiatedItem true when delivered, false when restored) and, for a
// delivery, the item and amount are written onto the template before each copy.
//
// A new box saves itself when it is created, in the frame of its delivery: its entry in "prefabData"
// and one "slotData.zqs" key per slot it will fill (UniqueID + slot name = item; up to secretAmount
// slots in slot order). 0.1 s after it starts it fills those slots with the item's models; a restored
// box reads the keys back then, and writes nothing. The player picks it up, carries it and drops it; a
// restocker claims it (NPCHolding), lifts and sets it down through NPC_Pick / NPC_Drop, and after its
// fill the box deletes its emptied slots' keys (SaveMyBox).
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"
#include "store_core/catalogue/ItemClassData.h"

namespace plat {
class ClipAnimation;
class Image;
class Outline;
class RigidBody;
class Text;
}  // namespace plat

namespace game {

class ObjectDrop;
class ObjectDropNPC;
class SlotListener;

class BoxDataHolder : public plat::Component {
  PLAT_COMPONENT(BoxDataHolder)

  static constexpr float kFillWait = 0.1f;
  static constexpr float kRevertDistance = 100.0f;
  // The held pose of a carried box in the carry anchor's space, set when the box starts: position,
  // rotation (Euler angles in degrees) and the uniform scale.
  static constexpr plat::Vec3 kHeldPosition{3.8f, -8.7f, 14.0f};
  static constexpr plat::Vec3 kHeldEuler{-2.486f, 88.28f, 3.241f};
  static constexpr float kHeldScale = 65.234f;
  static constexpr float kItemScale = 0.4f;  // items sit in a box at this local scale
  static constexpr float kDropLift = 0.6f;   // the drop: the box leaves the hands after this
  static constexpr float kDropFall = 0.1f;   // ... and falls this long before the drop ends
  static constexpr float kRestHold = 1.0f;   // held-by-player mark kept this long after coming to rest
  static constexpr float kSaveSpacing = 1.0f;
  static constexpr int kHandleSound = 6;
  static constexpr const char* kSaving = "Save in progress, please wait!";
  static constexpr const char* kRestockerHolds = "Wait till restocker finish!";

  std::string UniqueID;
  std::vector<plat::Ref<plat::GameObject>> Slots;      // scene: the slot objects, in order
  std::vector<plat::Ref<SlotListener>> slotListeners;  // scene: their components, same order
  plat::Ref<plat::RigidBody> rigidbody;                // run-time
  plat::Ref<plat::Outline> effect;                     // run-time: switched off while held
  plat::Ref<ObjectDrop> dropObjectListener;            // run-time: landing watcher after the player's drop
  plat::Ref<ObjectDropNPC> dropObjectNPC;  // run-time: landing watcher after a restocker's put-down
  plat::Vec3 snapPos{0, 0, 0};             // the held pose in the carry anchor's space
  plat::Quat snapRot{1, 0, 0, 0};
  plat::Vec3 snapScale{1, 1, 1};
  plat::Vec3 originalScale{1, 1, 1};  // the local scale at creation, given back by the drop
  bool dropinProgress = false;        // a drop by the player runs until a landing watcher sees the box land
  bool instiatedItem = false;
  bool heldbyPlayer = false;
  plat::Ref<plat::ClipAnimation> myAnimation;  // run-time: "Open" and "Close"
  int alreadySpawn = 0;
  std::string secretItemId;                  // the item; "" once the box is empty
  int secretAmount = 0;                      // how many items a new box receives
  int activeOccupiedSlot = 0;                // items in the box now
  plat::Ref<plat::Image> itemImage;          // scene: the label's picture
  std::string trashItem;                     // scene: the empty-box sprite
  plat::Ref<plat::GameObject> infoCanvas;    // scene: the label; hidden while carried
  plat::Ref<plat::GameObject> npcCanvas;     // scene: the restocker's marker
  plat::Ref<plat::Text> infoCanvasCount;     // scene: "x" + count
  bool NPCHolding = false;                   // a restocker has claimed the box
  std::optional<ItemClassData> privateData;  // a new box's catalogue row
  bool saveProgress = false;
  plat::RoutineHandle destroyerRoutine;  // the running SaveMyBox, so the trash bin can stop it
  plat::RoutineHandle dropRoutine;       // the running DropObject, stopped by a new pick-up

  void CheckCountValues();
  // The pick-up and drop context buttons, bound together by the aim.
  void PickUp();
  void DropObjectStart();
  plat::Routine DropObject();
  // The restocker lifts / sets down the box.
  void NPC_Pick();
  void NPC_Drop();
  // Deletes the keys of the slots the last restocker fill emptied (see the .cpp).
  plat::Routine SaveMyBox();
  // Scene bindings only.
  void Saving();
  void StopSaving();
  void playSFX();

  plat::Routine FillBox();

  void on_create() override;
  void on_start() override;

 private:
  void show_empty();
  void show_count();
  void fill_restored();
  void fill_new();
  void save_new();
  bool saved_new_ = false;                // the new box's list entry and slot keys are written
  std::vector<std::size_t> saved_slots_;  // indices into Slots of the slots given a key, in order
  int save_runs_ = 0;
};

}  // namespace game
