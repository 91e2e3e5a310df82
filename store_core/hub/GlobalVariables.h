#pragma once
// The scene hub: one per scene, reached through GlobalVariablesG. It holds the references every other
// component shares (services, the player rig, interface roots, context buttons, effect templates, world
// points), the mode flags that keep the player's interactions exclusive, the checkout counters, and the
// two static collider events that every fixture's Activator answers.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Animator;
class Button;
class CharacterController;
class Text;
}  // namespace plat

namespace game {

class BoxDataHolder;
class ChangeItemPrice;
class DataCreator;
class InventoryHandler;
class NotificationHandler;
class RaycastGhost;
class SaveGameData;
class SFXHandler;
class SpawnBox;
class UpdateTotalBalance;
class Vosk_CameraController;
class Vosk_PlayerControllerDemo;

class GlobalVariables : public plat::Component {
  PLAT_COMPONENT(GlobalVariables)

  // The singleton, claimed at creation while empty; a destroyed hub (yesterday's scene) reads empty.
  inline static plat::RunLocal<plat::Ref<GlobalVariables>> GlobalVariablesG;
  // Raised when the player picks up a stock box / when it is dropped, the hand emptied or a tool taken.
  inline static plat::Event<> OnActivateColliders;
  inline static plat::Event<> OnDeactivateColliders;
  static void ActivateColliders();
  static void DeactivateColliders();
  // The hub of the running scene, or nullptr.
  static GlobalVariables* hub() { return GlobalVariablesG->get(); }

  // Templates and effects.
  plat::Ref<plat::GameObject> ghostBox;        // template of the carried-box preview
  plat::Ref<plat::GameObject> globalBoxGhost;  // run-time: the live carried-box preview
  plat::Ref<plat::GameObject> dustFX;          // template
  plat::Ref<plat::GameObject> dustFXBig;       // template
  // Shared data and services.
  plat::Ref<DataCreator> itemData;
  plat::Ref<SaveGameData> saveData;
  // Interface roots and context buttons.
  plat::Ref<plat::GameObject> HUD;
  plat::Ref<plat::GameObject> pickUp;
  plat::Ref<plat::Button> pickupButton;
  plat::Ref<plat::GameObject> drop;
  plat::Ref<plat::Button> dropButton;
  plat::Ref<plat::GameObject> dataObject;
  plat::Ref<plat::GameObject> Move;
  plat::Ref<plat::Button> MoveButton;
  plat::Ref<plat::GameObject> Unpack;
  plat::Ref<plat::Button> UnpackButton;
  plat::Ref<plat::GameObject> ChangePrice;
  plat::Ref<plat::Button> ChangePriceButton;
  plat::Ref<plat::GameObject> EraseShelf;
  plat::Ref<plat::Button> eraseShelfButton;
  plat::Ref<plat::Button> eraseAllShelfButton;
  plat::Ref<plat::GameObject> Interact;
  plat::Ref<plat::Button> InteractButton;
  plat::Ref<plat::GameObject> OnscreenPad;
  plat::Ref<plat::GameObject> nextDay;
  plat::Ref<plat::GameObject> DestroyB;
  plat::Ref<plat::Button> DestroyButton;
  plat::Ref<plat::Button> FillButton;
  plat::Ref<plat::Button> PlaceItemButton;
  plat::Ref<plat::Button> EraserButton;
  plat::Ref<plat::GameObject> Fill;
  plat::Ref<plat::Text> balanceText;
  // Services and the build preview.
  plat::Ref<NotificationHandler> notificationHandler;
  plat::Ref<plat::GameObject> ghostPlace;
  plat::Ref<plat::GameObject> ghostHUD;
  plat::Ref<RaycastGhost> globalGhost;       // run-time
  plat::Ref<plat::GameObject> raycastGhost;  // run-time
  plat::Ref<plat::GameObject> instanceMove;  // run-time
  plat::Ref<plat::GameObject> uiBlocker;
  plat::Ref<plat::GameObject> ComputerUI;
  // Mode flags (run-time; all false when the scene is created).
  bool holdingBox = false;
  bool itemLerp = false;
  bool moveProgress = false;
  bool buildingPlaceMode = false;
  bool rearrangeItem = false;
  bool rotateHappen = false;
  bool shelfDestroy = false;
  bool InteractProgress = false;
  bool endDayActive = false;
  bool refillProgress = false;
  bool stockerProgress = false;
  // World points.
  plat::Ref<plat::GameObject> boxSnap;
  plat::Ref<plat::GameObject> shelfParent;  // run-time: the slot the flying item is bound for
  plat::Ref<plat::GameObject> VoskPivot;
  plat::Ref<plat::GameObject> WindowLook;
  plat::Ref<plat::GameObject> dumpsterWaypoint;
  plat::Ref<plat::GameObject> revertPoint;
  // Player rig and services.
  plat::Ref<plat::Animator> BoxHandAnimator;
  plat::Ref<plat::CharacterController> playerCharacterController;
  plat::Ref<SFXHandler> sfxHandler;
  plat::Ref<BoxDataHolder> GlobalBoxData;  // run-time: the box in the player's hand
  plat::Ref<Vosk_CameraController> cameraController;
  plat::Ref<Vosk_PlayerControllerDemo> playerController;
  plat::Ref<SpawnBox> spawnBox;
  plat::Ref<InventoryHandler> inventoryHandler;
  plat::Ref<plat::Component> cashRegisterHandler;  // scene: the register's CashRegisterHandler (layer above)
  // Order basket interface.
  plat::Ref<plat::GameObject> BasketScollContent;
  plat::Ref<UpdateTotalBalance> totalBalance;
  plat::Ref<plat::Animator> basketButton;
  plat::Ref<plat::Text> basketCountText;
  plat::Ref<plat::GameObject> TerminalUI;
  // Price panel.
  float PriceWeChangeTo = 0.0f;  // run-time
  plat::Ref<plat::GameObject> priceChangeUI;
  plat::Ref<ChangeItemPrice> globalPriceChange;  // run-time
  // Checkout counters (run-time).
  int BasketCount = 0;
  int ScannedCount = 0;

  void on_create() override;
};

}  // namespace game
