#pragma once
// The shop state: one per scene, reached through ShopGlobal. Whether the store is open, how many
// customers are shopping, the checkout flags, the registries of slots, bars, boxes, vending machines and
// employees (references only; the scene objects own them), and the points customers and employees walk to.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Camera;
}

namespace game {

class BoxDataHolder;
class PlacedFixture;
class ShelfData;
class SlotData;
class VendingMachineData;

class ShopVariable : public plat::Component {
  PLAT_COMPONENT(ShopVariable)

  inline static plat::RunLocal<plat::Ref<ShopVariable>> ShopGlobal;
  // The shop state of the running scene, or nullptr.
  static ShopVariable* shop() { return ShopGlobal->get(); }

  int CurrentPeopleInside = 0;
  bool Open = false;
  bool SellProgress = false;
  bool currentlyCashierMode = false;
  bool currentlyCashPayment = false;
  std::vector<plat::Ref<SlotData>> CurrentShopItems;
  std::vector<plat::Ref<PlacedFixture>> CurrentSideCashiers;  // the side cashiers' components
  std::vector<plat::Ref<PlacedFixture>> CurrentStockers;      // the restockers' components
  std::vector<plat::Ref<VendingMachineData>> CurrentVendingMachines;
  std::vector<plat::Ref<BoxDataHolder>> CurrentBoxInScene;
  std::vector<plat::Ref<ShelfData>> CurrentActiveShelfs;
  std::vector<plat::Ref<plat::GameObject>> LookWaypoints;
  std::vector<plat::Ref<plat::GameObject>> LeaveWaypoints;
  std::vector<plat::Ref<plat::GameObject>> CheckoutSlots;
  std::vector<plat::Ref<plat::GameObject>> EndCheckoutSlots;
  std::vector<plat::Ref<plat::GameObject>> stockerWaypoints;
  std::vector<plat::Ref<plat::GameObject>> dumpsterWaitWaypoints;
  std::vector<plat::Ref<plat::GameObject>> WaitCheckOut;
  plat::Ref<plat::GameObject> UnpackZone;
  plat::Ref<plat::GameObject> ShopUIContent;
  plat::Ref<plat::GameObject> ShopUIContentPrefab;  // template: one receipt row
  plat::Ref<plat::GameObject> shopCamera;
  plat::Ref<plat::Camera> shopCameraReal;  // run-time: taken when the component starts
  plat::Ref<plat::Component> shopMouse;    // scene: the register view's look (RotateMoveCamera)
  plat::Ref<plat::GameObject> arrowHelper;
  // Scene: components of the layer above, named by their reference in the scene data.
  plat::Ref<plat::Component> cashierQueue;   // the register queue (CashierQueue)
  plat::Ref<plat::Component> shopItemGiver;  // the customers' goods chooser (ShopItemGiver)

  void on_create() override;
  void on_start() override;
};

}  // namespace game
