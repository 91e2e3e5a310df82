/*
 * Ties the scene's references to the hub's fields, raises the two collider events and claims the
 * singleton when a hub is created. Other components start from hub() and follow a reference such
 * as sfxHandler or totalBalance; both the hub and the reference can be empty, so callers test each
 * before use. The events are static and belong to no single hub: an Activator subscribes when
 * enabled and must unsubscribe when disabled.
 */
#include "store_core/hub/GlobalVariables.h"

#include "platform/anim/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/build/RaycastGhost.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/ordering/SpawnBox.h"
#include "store_core/ordering/UpdateTotalBalance.h"
#include "store_core/player/Vosk_CameraController.h"
#include "store_core/player/Vosk_PlayerControllerDemo.h"
#include "store_core/prices/ChangeItemPrice.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/tools/InventoryHandler.h"

namespace game {

// A call to required() applies to the field named just before it, so a new field put between the
// two would take over the requirement. It covers itemData, balanceText, notificationHandler and
// sfxHandler. Fields filled at run time, such as globalBoxGhost and GlobalBoxData, the mode flags
// and the checkout counters are not listed here, so code has to set them.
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

// Each subscribed Activator answers by enabling its bars' colliders and disabling its body's.
// Being static, this can be called without a hub.
void GlobalVariables::ActivateColliders() { OnActivateColliders.raise(); }

// The reverse switch: bodies on and bars off, except that the bars stay on while the current
// inventory item is "Eraser". The Activators read that item when they handle the event, so a
// change of tool must be stored before this is called.
void GlobalVariables::DeactivateColliders() { OnDeactivateColliders.raise(); }

// The first live hub keeps the singleton: a second one created beside it leaves the handle alone
// and is not what hub() returns.
void GlobalVariables::on_create() {
  // Yesterday's hub is destroyed by the reload, so its handle reads empty and today's hub claims it.
  if (!GlobalVariablesG.get()) GlobalVariablesG = plat::Ref<GlobalVariables>(this);
  // Outside the condition, so it also runs for a hub that finds the singleton taken.
  refillProgress = false;
}

}  // namespace game
