#include "store_core/hub/ShopVariable.h"

#include "platform/render/Camera.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/build/PlacedFixture.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/SlotData.h"
#include "store_core/vending/VendingMachineData.h"

namespace game {

PLAT_REFLECT(ShopVariable) {
  t.field("LookWaypoints", &ShopVariable::LookWaypoints)
      .field("LeaveWaypoints", &ShopVariable::LeaveWaypoints)
      .field("CheckoutSlots", &ShopVariable::CheckoutSlots)
      .field("EndCheckoutSlots", &ShopVariable::EndCheckoutSlots)
      .field("stockerWaypoints", &ShopVariable::stockerWaypoints)
      .field("dumpsterWaitWaypoints", &ShopVariable::dumpsterWaitWaypoints)
      .field("WaitCheckOut", &ShopVariable::WaitCheckOut)
      .field("UnpackZone", &ShopVariable::UnpackZone)
      .field("ShopUIContent", &ShopVariable::ShopUIContent)
      .field("ShopUIContentPrefab", &ShopVariable::ShopUIContentPrefab)
      .field("shopCamera", &ShopVariable::shopCamera)
      .field("shopMouse", &ShopVariable::shopMouse)
      .field("arrowHelper", &ShopVariable::arrowHelper)
      .field("cashierQueue", &ShopVariable::cashierQueue)
      .field("shopItemGiver", &ShopVariable::shopItemGiver);
}

void ShopVariable::on_create() {
  // A new day starts with a closed, empty store, whether or not this component becomes the singleton.
  CurrentPeopleInside = 0;
  Open = false;
  SellProgress = false;
  currentlyCashierMode = false;
  CurrentShopItems.clear();
  CurrentBoxInScene.clear();
  if (!ShopGlobal.get()) ShopGlobal = plat::Ref<ShopVariable>(this);
}

void ShopVariable::on_start() {
  // The register view may still be hidden; its camera component is found all the same.
  if (shopCamera) shopCameraReal = shopCamera->get<plat::Camera>();
}

}  // namespace game
