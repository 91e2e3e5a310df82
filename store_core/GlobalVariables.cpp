/*
 * Binds the store's shared hub to the scene and keeps the one handle through which the rest of the
 * game finds it. The scene fills in the references to UI, handlers and world objects, and other
 * classes read them from the hub and check each for null before use. The hub also carries run-time
 * state: a box that is picked up sets holdingBox and GlobalBoxData here, and its drop clears them
 * again later. Two class-wide events tell listeners when carrying a box begins and ends.
 */
#include "store_core/GlobalVariables.h"

#include "platform/anim/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "store_core/BoxDataHolder.h"
#include "store_core/CashRegisterHandler.h"
#include "store_core/ChangeItemPrice.h"
#include "store_core/DataCreator.h"
#include "store_core/InventoryHandler.h"
#include "store_core/NotificationHandler.h"
#include "store_core/RaycastGhost.h"
#include "store_core/SFXHandler.h"
#include "store_core/SaveGameData.h"
#include "store_core/SpawnBox.h"
#include "store_core/UpdateTotalBalance.h"
#include "store_core/Vosk_CameraController.h"
#include "store_core/Vosk_PlayerControllerDemo.h"

namespace game {

// Each required() applies to the field named just before it in the chain, so here it marks
// itemData, balanceText, notificationHandler and sfxHandler. Inserting a new field between one of
// these and its required() would move the mark to the new field. The strings are the names the
// fields are bound by, so spellings such as BasketScollContent must stay as they are.
PLAT_REFLECT(GlobalVariables) {
  // Scene-set references. The ones the store core reads from its first frame on are required.
  t.field("ghostBox", &GlobalVariables::ghostBox)
      .field("dustFX", &GlobalVariables::dustFX)
      .field("dustFXBig", &GlobalVariables::dustFXBig)
      .field("itemData", &GlobalVariables::itemData)
      .required()
      .field("saveData", &GlobalVariables::saveData)
      .field("HUD", &GlobalVariables::HUD)
      .field("pickUp", &GlobalVariables::pickUp)
      .field("pickupButton", &GlobalVariables::pickupButton)
      .field("drop", &GlobalVariables::drop)
      .field("dropButton", &GlobalVariables::dropButton)
      .field("dataObject", &GlobalVariables::dataObject)
      .field("Move", &GlobalVariables::Move)
      .field("MoveButton", &GlobalVariables::MoveButton)
      .field("Unpack", &GlobalVariables::Unpack)
      .field("UnpackButton", &GlobalVariables::UnpackButton)
      .field("ChangePrice", &GlobalVariables::ChangePrice)
      .field("ChangePriceButton", &GlobalVariables::ChangePriceButton)
      .field("EraseShelf", &GlobalVariables::EraseShelf)
      .field("eraseShelfButton", &GlobalVariables::eraseShelfButton)
      .field("eraseAllShelfButton", &GlobalVariables::eraseAllShelfButton)
      .field("Interact", &GlobalVariables::Interact)
      .field("InteractButton", &GlobalVariables::InteractButton)
      .field("OnscreenPad", &GlobalVariables::OnscreenPad)
      .field("nextDay", &GlobalVariables::nextDay)
      .field("DestroyB", &GlobalVariables::DestroyB)
      .field("DestroyButton", &GlobalVariables::DestroyButton)
      .field("FillButton", &GlobalVariables::FillButton)
      .field("PlaceItemButton", &GlobalVariables::PlaceItemButton)
      .field("EraserButton", &GlobalVariables::EraserButton)
      .field("Fill", &GlobalVariables::Fill)
      .field("balanceText", &GlobalVariables::balanceText)
      .required()
      .field("notificationHandler", &GlobalVariables::notificationHandler)
      .required()
      .field("ghostPlace", &GlobalVariables::ghostPlace)
      .field("ghostHUD", &GlobalVariables::ghostHUD)
      .field("uiBlocker", &GlobalVariables::uiBlocker)
      .field("ComputerUI", &GlobalVariables::ComputerUI)
      .field("boxSnap", &GlobalVariables::boxSnap)
      .field("VoskPivot", &GlobalVariables::VoskPivot)
      .field("WindowLook", &GlobalVariables::WindowLook)
      .field("dumpsterWaypoint", &GlobalVariables::dumpsterWaypoint)
      .field("revertPoint", &GlobalVariables::revertPoint)
      .field("BoxHandAnimator", &GlobalVariables::BoxHandAnimator)
      .field("playerCharacterController", &GlobalVariables::playerCharacterController)
      .field("sfxHandler", &GlobalVariables::sfxHandler)
      .required()
      .field("cameraController", &GlobalVariables::cameraController)
      .field("playerController", &GlobalVariables::playerController)
      .field("spawnBox", &GlobalVariables::spawnBox)
      .field("inventoryHandler", &GlobalVariables::inventoryHandler)
      .field("cashRegisterHandler", &GlobalVariables::cashRegisterHandler)
      .field("BasketScollContent", &GlobalVariables::BasketScollContent)
      .field("totalBalance", &GlobalVariables::totalBalance)
      .field("basketButton", &GlobalVariables::basketButton)
      .field("basketCountText", &GlobalVariables::basketCountText)
      .field("TerminalUI", &GlobalVariables::TerminalUI)
      .field("priceChangeUI", &GlobalVariables::priceChangeUI);
}

// Static, so it can be raised without a hub. BoxDataHolder::PickUp raises it as soon as the player
// is marked as holding the box, before the box is attached to the carry anchor.
void GlobalVariables::ActivateColliders() { OnActivateColliders.raise(); }

// The counterpart of ActivateColliders. BoxDataHolder::DropObject raises it before its first wait,
// while the box still hangs on the carry anchor, and not when the box lands.
void GlobalVariables::DeactivateColliders() { OnDeactivateColliders.raise(); }

// The first live hub wins: a second one created beside it leaves the handle alone.
void GlobalVariables::on_create() {
  // Yesterday's hub is destroyed by the reload, so its handle reads empty and today's hub claims it.
  if (!GlobalVariablesG.get()) GlobalVariablesG = plat::Ref<GlobalVariables>(this);
  // Cleared even when this hub did not claim the handle, so no refill counts as running after a
  // reload.
  refillProgress = false;
}

}  // namespace game
