#include "store_core/boxes/BoxDataHolder.h"

#include <cmath>

#include "platform/anim/ClipAnimation.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Outline.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/ObjectDrop.h"
#include "store_core/boxes/ObjectDropNPC.h"
#include "store_core/boxes/SlotListener.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/player/Raycasting.h"
#include "store_core/player/Vosk_CameraController.h"
#include "store_core/player/Vosk_PlayerControllerDemo.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/world/Layers.h"

namespace game {

PLAT_REFLECT(BoxDataHolder) {
  t.field("UniqueID", &BoxDataHolder::UniqueID)
      .field("Slots", &BoxDataHolder::Slots)
      .field("slotListeners", &BoxDataHolder::slotListeners)
      .field("instiatedItem", &BoxDataHolder::instiatedItem)
      .field("secretItemId", &BoxDataHolder::secretItemId)
      .field("secretAmount", &BoxDataHolder::secretAmount)
      .field("itemImage", &BoxDataHolder::itemImage)
      .field("trashItem", &BoxDataHolder::trashItem)
      .field("infoCanvas", &BoxDataHolder::infoCanvas)
      .field("npcCanvas", &BoxDataHolder::npcCanvas)
      .field("infoCanvasCount", &BoxDataHolder::infoCanvasCount);
  t.method("PickUp", &BoxDataHolder::PickUp)
      .method("DropObjectStart", &BoxDataHolder::DropObjectStart)
      .method("CheckCountValues", &BoxDataHolder::CheckCountValues)
      .method("NPC_Pick", &BoxDataHolder::NPC_Pick)
      .method("NPC_Drop", &BoxDataHolder::NPC_Drop)
      .method("Saving", &BoxDataHolder::Saving)
      .method("StopSaving", &BoxDataHolder::StopSaving)
      .method("playSFX", &BoxDataHolder::playSFX);
}

namespace {

plat::SaveStore& store() { return plat::SaveStore::current(); }

const ItemClassData* find_row(const std::string& id) {
  GlobalVariables* hub = GlobalVariables::hub();
  const DataCreator* catalogue = hub ? hub->itemData.get() : nullptr;
  return catalogue ? catalogue->find_item(id) : nullptr;
}

}  // namespace

// ---- creation and filling -----------------------------------------------------------------------------

void BoxDataHolder::on_start() {
  rigidbody = get<plat::RigidBody>();
  effect = get<plat::Outline>();
  myAnimation = get<plat::ClipAnimation>();
  dropObjectListener = get<ObjectDrop>();
  dropObjectNPC = get<ObjectDropNPC>();
  originalScale = transform().local_scale();

  snapPos = kHeldPosition;
  snapRot = plat::euler(kHeldEuler);
  snapScale = plat::Vec3(kHeldScale);

  GlobalVariables* hub = GlobalVariables::hub();
  if (plat::GameObject* revert = hub ? hub->revertPoint.get() : nullptr) {
    const plat::Vec3 home = revert->transform().position();
    const plat::Vec3 at = transform().position();
    // A stored position of inf or NaN counts as lost too (NaN compares false with any distance).
    const bool finite = std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z);
    if (!finite || !(glm::length(at - home) <= kRevertDistance)) transform().set_position(home);
  }
  start(FillBox());
}

plat::Routine BoxDataHolder::FillBox() {
  co_await plat::seconds(kFillWait);
  if (!instiatedItem && store().exists(SaveKeys::kPrefabData))
    fill_restored();
  else if (instiatedItem)
    fill_new();
  if (ShopVariable* shop = ShopVariable::shop()) shop->CurrentBoxInScene.emplace_back(this);
}

void BoxDataHolder::fill_restored() {
  const bool file = store().file_exists(SaveKeys::kSlotDataFile);
  for (const auto& slotRef : Slots) {
    plat::GameObject* slot = slotRef.get();
    SlotListener* listener = slot ? slot->get<SlotListener>() : nullptr;
    if (!listener || listener->Occupied) continue;
    const std::string key = UniqueID + slot->name();
    if (!file || !store().exists(key, SaveKeys::kSlotDataFile)) continue;
    auto stored = store().load<std::string>(key, SaveKeys::kSlotDataFile);
    if (!stored) continue;  // a wrong-typed entry: logged by the store, the slot stays empty
    secretItemId = *stored;
    ItemClass record;
    record.ItemID = secretItemId;
    listener->ClassList.push_back(record);
    const ItemClassData* row = find_row(secretItemId);
    if (!row || !row->ModellItem) continue;  // an item the catalogue no longer has: nothing placed
    plat::GameObject* model = plat::world().instantiate(*row->ModellItem, slot);
    model->transform().set_local_scale(plat::Vec3(kItemScale));
    if (plat::Image* image = itemImage.get()) image->sprite = row->ItemImage;
    listener->Occupied = true;
    activeOccupiedSlot += 1;
  }
  if (secretItemId.empty() || activeOccupiedSlot == 0) {
    secretItemId.clear();
    if (plat::Image* image = itemImage.get()) image->sprite = trashItem;
    activeOccupiedSlot = 0;
  }
  show_count();
}

void BoxDataHolder::on_create() {
  // A delivered box saves what it holds in the frame it is made, the frame its line is charged in, so
  // that frame's one commit carries the money and the goods together. It shows them 0.1 s later.
  saved_new_ = false;  // a copy of a live box starts from nothing of its source's
  saved_slots_.clear();
  if (instiatedItem) save_new();
}

void BoxDataHolder::save_new() {
  saved_new_ = true;
  privateData.reset();
  SaveGameData::prefabData->push_back(UniqueID);
  const ItemClassData* row = find_row(secretItemId);
  if (!row || !row->ModellItem) {
    // A delivery of an item the catalogue does not have (or without a model): the box holds nothing and
    // shows as empty; it stays listed so that it can be thrown away like any empty box.
    plat::Log::error("BoxDataHolder on '" + object().path() + "': the item '" + secretItemId +
                     "' is not in the catalogue (or has no model); the box stays empty");
    SaveGameData::SavePrefabList();
    return;
  }
  privateData = *row;
  int planned = 0;
  for (std::size_t i = 0; i < Slots.size(); ++i) {
    plat::GameObject* slot = Slots[i].get();
    SlotListener* listener = slot ? slot->get<SlotListener>() : nullptr;
    if (!listener || planned >= secretAmount || listener->Occupied) continue;
    store().save(UniqueID + slot->name(), secretItemId, SaveKeys::kSlotDataFile);
    saved_slots_.push_back(i);
    planned += 1;
  }
  SaveGameData::SavePrefabList();
}

void BoxDataHolder::fill_new() {
  if (!saved_new_) save_new();  // flagged new only after its creation: it saves itself now
  if (!privateData) {
    show_empty();
    return;
  }
  if (plat::Image* image = itemImage.get(); image && !Slots.empty()) image->sprite = privateData->ItemImage;
  // The items go into the slots whose keys the box saved, and only those: it shows what the save holds.
  for (const std::size_t i : saved_slots_) {
    plat::GameObject* slot = i < Slots.size() ? Slots[i].get() : nullptr;
    SlotListener* listener = slot ? slot->get<SlotListener>() : nullptr;
    if (!listener) continue;
    ItemClass record;
    record.ItemID = secretItemId;
    listener->ClassList.push_back(record);
    plat::GameObject* model = plat::world().instantiate(*privateData->ModellItem, slot);
    model->transform().set_local_scale(plat::Vec3(kItemScale));
    listener->Occupied = true;
    alreadySpawn += 1;
    activeOccupiedSlot += 1;
  }
  show_count();
}

void BoxDataHolder::show_count() {
  if (plat::Text* count = infoCanvasCount.get()) count->text = "x" + std::to_string(activeOccupiedSlot);
}

void BoxDataHolder::show_empty() {
  if (plat::Image* image = itemImage.get()) image->sprite = trashItem;
  activeOccupiedSlot = 0;
  if (plat::Text* count = infoCanvasCount.get()) count->text = "x0";
  secretAmount = 0;
  secretItemId.clear();
}

void BoxDataHolder::CheckCountValues() {
  if (secretItemId.empty() || activeOccupiedSlot == 0) {
    show_empty();
    return;
  }
  if (const ItemClassData* row = find_row(secretItemId)) {
    if (plat::Image* image = itemImage.get()) image->sprite = row->ItemImage;
    show_count();
  }
}

// ---- carrying -----------------------------------------------------------------------------------------

void BoxDataHolder::PickUp() {
  GlobalVariables* hub = GlobalVariables::hub();
  if (NPCHolding) {
    if (NotificationHandler* n = hub ? hub->notificationHandler.get() : nullptr)
      n->ShowNotification(saveProgress ? kSaving : kRestockerHolds);
    return;
  }
  // A drop still waiting to clear the held mark must not clear it under the player's hands.
  if (dropRoutine.running()) stop(dropRoutine);
  dropRoutine.reset();
  heldbyPlayer = true;
  GlobalVariables::ActivateColliders();

  if (plat::Outline* o = effect.get()) o->set_enabled(false);
  if (plat::RigidBody* rb = rigidbody.get()) rb->set_kinematic(true);
  if (plat::GameObject* snap = hub ? hub->boxSnap.get() : nullptr) object().set_parent(snap, false);
  transform().set_local_rotation(snapRot);
  transform().set_local_scale(snapScale);
  transform().set_local_position(snapPos);

  if (hub) hub->holdingBox = true;
  if (plat::ClipAnimation* a = myAnimation.get()) a->play("Open");
  Feedback::sound(kHandleSound);

  if (hub) {
    hub->GlobalBoxData = this;
    if (plat::GameObject* ghost = hub->ghostBox.get()) plat::world().instantiate(*ghost);
  }
  Feedback::show(infoCanvas, false);
}

void BoxDataHolder::DropObjectStart() {
  if (dropinProgress) return;  // one drop at a time
  if (plat::ClipAnimation* a = myAnimation.get()) a->play("Close");
  Feedback::sound(kHandleSound);
  object().set_layer(plat::LayerMask::Default);
  dropRoutine = start(DropObject());
}

plat::Routine BoxDataHolder::DropObject() {
  Feedback::player_controls(false);
  plat::Quat rotation(1, 0, 0, 0);
  if (GlobalVariables* hub = GlobalVariables::hub()) {
    if (plat::GameObject* ghost = hub->globalBoxGhost.get()) {
      rotation = ghost->transform().rotation();
      plat::destroy(ghost);
    }
    hub->globalBoxGhost = nullptr;
  }
  GlobalVariables::DeactivateColliders();
  dropinProgress = true;
  co_await plat::seconds(kDropLift);

  const plat::Vec3 point = Raycasting::hit->point;
  if (plat::Outline* o = effect.get()) o->set_enabled(true);
  object().set_parent(nullptr, true);
  transform().set_local_scale(originalScale);
  transform().set_position(point + plat::Vec3(0, 1, 0));
  transform().set_rotation(rotation);
  if (plat::RigidBody* rb = rigidbody.get()) rb->set_kinematic(false);
  co_await plat::seconds(kDropFall);

  if (ObjectDrop* watcher = dropObjectListener.get()) watcher->set_enabled(true);
  GlobalVariables* hub = GlobalVariables::hub();
  if (hub) hub->GlobalBoxData = nullptr;
  Feedback::player_controls(true);
  const plat::Vec3 dustAt = Raycasting::hit->point;
  if (plat::GameObject* dust = hub ? hub->dustFXBig.get() : nullptr)
    plat::world().instantiate(*dust, dustAt, plat::Quat(1, 0, 0, 0));
  if (SFXHandler* s = hub ? hub->sfxHandler.get() : nullptr) s->PlayRandomPlace();
  object().set_layer(Layers::BoxLayer);
  Feedback::show(infoCanvas, true);

  while (rigidbody && glm::length(rigidbody->velocity()) > 0.0f) co_await plat::next_frame();
  if (plat::RigidBody* rb = rigidbody.get()) rb->set_kinematic(true);
  co_await plat::seconds(kRestHold);
  heldbyPlayer = false;
  dropRoutine.reset();
}

// ---- the restocker ------------------------------------------------------------------------------------

void BoxDataHolder::NPC_Pick() {
  if (plat::ClipAnimation* a = myAnimation.get()) a->play("Open");
  Feedback::show(infoCanvas, false);
  Feedback::show(npcCanvas, false);
}

void BoxDataHolder::NPC_Drop() {
  if (plat::ClipAnimation* a = myAnimation.get()) a->play("Close");
  Feedback::show(infoCanvas, true);
  if (ObjectDropNPC* watcher = dropObjectNPC.get()) watcher->set_enabled(true);
  Feedback::show(npcCanvas, false);
}

plat::Routine BoxDataHolder::SaveMyBox() {
  const int run = ++save_runs_;
  saveProgress = true;
  // Every slot the fill emptied loses its key now, in the step the fill ends, so the save never holds
  // an item both in the box and on the shelf. The routine keeps its pace of one second per slot, during
  // which a claimed box still answers a pick-up with "Save in progress".
  for (const auto& l : slotListeners)
    if (SlotListener* slot = l.get(); slot && !slot->Occupied) slot->SaveMyValue();
  for (std::size_t i = 0; i < slotListeners.size(); ++i) co_await plat::seconds(kSaveSpacing);
  if (run != save_runs_) co_return;  // a later fill started its own saving meanwhile
  saveProgress = false;
  destroyerRoutine.reset();
}

void BoxDataHolder::Saving() { destroyerRoutine = start(SaveMyBox()); }

void BoxDataHolder::StopSaving() {
  if (destroyerRoutine.running()) {
    stop(destroyerRoutine);
    saveProgress = false;
  }
  destroyerRoutine.reset();
}

void BoxDataHolder::playSFX() { Feedback::sound(0); }

}  // namespace game
