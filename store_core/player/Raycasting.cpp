#include "store_core/player/Raycasting.h"

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/boxes/SetTextData.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/build/PlacedFixture.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/player/Interactable.h"
#include "store_core/prices/ChangeItemPrice.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/tools/InventoryHandler.h"
#include "store_core/world/Layers.h"

namespace game {

PLAT_REFLECT(Raycasting) {
  t.field("cameraRaycast", &Raycasting::cameraRaycast).required();
  // The readers of `hit` (carry preview, box drop, build preview) update after the aim.
  t.order(-100);
}

namespace {

void Show(const plat::Ref<plat::GameObject>& o, bool on) {
  if (plat::GameObject* g = o.get()) g->set_active(on);
}

// The object a button sits on (the erase-all button's object is hidden with the rest).
void ShowButtonObject(const plat::Ref<plat::Button>& b, bool on) {
  if (plat::Button* button = b.get()) button->object().set_active(on);
}

void HidePrompt(ShelfData* bar, plat::Ref<plat::GameObject> ShelfData::*prompt) {
  if (bar) Show(bar->*prompt, false);
}

bool HoldingEraser() { return *InventoryHandler::currentInventoryItem == Raycasting::kEraser; }

// The layers of placed fixtures and employees, whose Move and Destroy buttons act on their PlacedFixture.
bool IsFixtureLayer(int layer) {
  return layer == Layers::FixtureLayer || layer == Layers::VendingMachineLayer ||
         layer == Layers::SideCashierLayer || layer == Layers::RestockerLayer;
}

bool NobodyShopping(const ShopVariable* shop) { return !shop || shop->CurrentPeopleInside < 1; }

}  // namespace

void Raycasting::Unbind(const plat::Ref<plat::Button>& button) {
  if (plat::Button* b = button.get()) b->on_click.remove_all_listeners();
}

void Raycasting::on_start() { *boxDataHolder = nullptr; }

void Raycasting::on_update() {
  GlobalVariables* hub = GlobalVariables::hub();
  plat::GameObject* eye = cameraRaycast.get();
  if (!hub || !eye) return;
  const ShopVariable* shop = ShopVariable::shop();

  distanceRay = hub->buildingPlaceMode ? kBuildReach : kReach;
  const plat::Ray ray{eye->transform().position(), eye->transform().forward()};
  plat::Physics::raycast(ray, distanceRay, *hit);
  plat::GameObject* obj = hit->object();
  if (!obj) {
    NothingHit(*hub);
    return;
  }

  const int layer = obj->layer();
  const bool hands_free = !hub->holdingBox && !hub->buildingPlaceMode && !hub->rearrangeItem &&
                          !*InventoryHandler::holdingSomething;
  InteractSection(*hub, shop, *obj, layer);
  if (!EraseSection(*hub, shop, *obj, layer)) return;
  PriceTagSection(*hub, *obj, layer);
  RemoveSection(*hub, shop, *obj, layer);
  MoveSection(*hub, *obj, layer, hands_free);
  UnpackSection(*hub, *obj, layer, hands_free);
  FillSection(*hub, *obj, layer);
  BoxSection(*hub, *obj, layer);
}

void Raycasting::NothingHit(GlobalVariables& hub) {
  for (auto* b : {&hub.InteractButton, &hub.pickupButton, &hub.MoveButton, &hub.FillButton,
                  &hub.DestroyButton, &hub.UnpackButton, &hub.ChangePriceButton})
    Unbind(*b);
  for (auto* o : {&hub.Move, &hub.pickUp, &hub.Fill, &hub.dataObject, &hub.DestroyB, &hub.Unpack,
                  &hub.ChangePrice, &hub.EraseShelf})
    Show(*o, false);
  ShowButtonObject(hub.eraseAllShelfButton, false);
  Show(hub.Interact, false);
  SetPriceAnimator(false);

  if (ShelfData* bar = lastHitShelfData.get()) {
    HidePrompt(bar, &ShelfData::promptChildren);
    HidePrompt(bar, &ShelfData::promptErase);
  }
  lastHitShelfData = nullptr;
  if (ShelfData* bar = lastHitForbiddenShelf.get()) {
    HidePrompt(bar, &ShelfData::promptChildren);
    HidePrompt(bar, &ShelfData::promptErase);
  }
  lastHitForbiddenShelf = nullptr;

  if (hub.holdingBox) {
    Show(hub.drop, true);
  } else {
    *boxDataHolder = nullptr;
    Unbind(hub.dropButton);
    Show(hub.drop, false);
  }
}

void Raycasting::InteractSection(GlobalVariables& hub, const ShopVariable* shop, plat::GameObject& obj,
                                 int layer) {
  const bool selling = shop && shop->SellProgress;
  if (layer != Layers::InteractableLayer || hub.InteractProgress || selling) {
    Unbind(hub.InteractButton);
    Show(hub.Interact, false);
    return;
  }
  Unbind(hub.InteractButton);
  Interactable* prop = obj.get<Interactable>();
  if (!prop) return;  // a prop without the component keeps the button shown or hidden as it was
  if (prop->hidden_from_aim()) {
    Show(hub.Interact, false);
    return;
  }
  Bind(hub.InteractButton, prop, &Interactable::Interact);
  Show(hub.Interact, true);
}

bool Raycasting::EraseSection(GlobalVariables& hub, const ShopVariable* shop, plat::GameObject& obj,
                              int layer) {
  if (layer == Layers::ShelfLevelLayer && !hub.buildingPlaceMode && HoldingEraser() && NobodyShopping(shop)) {
    if (shop && shop->Open) {
      // The open sign makes the eraser usable again when the store closes.
      if (plat::Button* eraser = hub.EraserButton.get()) eraser->interactable = false;
      return false;
    }
    ShelfData* bar = obj.get<ShelfData>();
    if ((bar && bar != lastHitForbiddenShelf.get()) || hub.moveProgress) {
      // The old prompt goes first: hiding it removes every listener of the shared erase buttons.
      HidePrompt(lastHitForbiddenShelf.get(), &ShelfData::promptErase);
      lastHitForbiddenShelf = bar;
      if (!hub.moveProgress && bar) {
        Show(bar->promptErase, true);
        Show(hub.EraseShelf, true);
      }
    }
  } else if (ShelfData* old = lastHitForbiddenShelf.get()) {
    HidePrompt(old, &ShelfData::promptErase);
    Show(hub.EraseShelf, false);
    lastHitForbiddenShelf = nullptr;
  }
  return true;
}

void Raycasting::PriceTagSection(GlobalVariables& hub, plat::GameObject& obj, int layer) {
  if (layer == Layers::PriceTagLayer && !hub.buildingPlaceMode && !hub.rearrangeItem &&
      !*InventoryHandler::holdingSomething) {
    priceAnimator = obj.get<plat::Animator>();
    if (ChangeItemPrice* tag = obj.get<ChangeItemPrice>()) {
      Bind(hub.ChangePriceButton, tag, &ChangeItemPrice::CallChange);
      Show(hub.ChangePrice, true);
      SetPriceAnimator(true);
    }
    return;
  }
  Show(hub.ChangePrice, false);
  Unbind(hub.ChangePriceButton);
  SetPriceAnimator(false);
}

void Raycasting::RemoveSection(GlobalVariables& hub, const ShopVariable* shop, plat::GameObject& obj,
                               int layer) {
  Unbind(hub.DestroyButton);
  bool bound = false;
  if (!hub.holdingBox && !hub.buildingPlaceMode && !hub.rearrangeItem &&
      *InventoryHandler::holdingSomething && HoldingEraser() && NobodyShopping(shop)) {
    // Every placed fixture and employee layer: the unit, vending machine, side cashier or restocker there.
    if (IsFixtureLayer(layer))
      bound = Bind(hub.DestroyButton, obj.get<PlacedFixture>(), &PlacedFixture::destroy_fixture);
  }
  Show(hub.DestroyB, bound);
}

void Raycasting::MoveSection(GlobalVariables& hub, plat::GameObject& obj, int layer, bool hands_free) {
  bool bound = false;
  if (hands_free && IsFixtureLayer(layer))
    bound = Bind(hub.MoveButton, obj.get<PlacedFixture>(), &PlacedFixture::move_fixture);
  // An open store does not hide the button: the handlers refuse while it is open.
  Show(hub.Move, bound);
  if (!bound) Unbind(hub.MoveButton);
}

void Raycasting::UnpackSection(GlobalVariables& hub, plat::GameObject& obj, int layer, bool hands_free) {
  if (layer == Layers::BigBoxLayer && hands_free) {
    if (BigBoxDataHolder* crate = obj.get<BigBoxDataHolder>()) {
      Bind(hub.UnpackButton, crate, &BigBoxDataHolder::Unpack);
      Show(hub.Unpack, true);
    }
    return;
  }
  Show(hub.Unpack, false);
  Unbind(hub.UnpackButton);
}

void Raycasting::FillSection(GlobalVariables& hub, plat::GameObject& obj, int layer) {
  if (layer == Layers::ShelfLevelLayer && hub.holdingBox && !hub.buildingPlaceMode &&
      !*InventoryHandler::holdingSomething) {
    ShelfData* bar = obj.get<ShelfData>();
    if ((bar && bar != lastHitShelfData.get()) || hub.moveProgress) {
      // The old prompt goes first: hiding it removes every listener of the shared fill button.
      HidePrompt(lastHitShelfData.get(), &ShelfData::promptChildren);
      lastHitShelfData = bar;
      if (!hub.moveProgress && bar) {
        Show(bar->promptChildren, true);
        Show(hub.Fill, true);
      }
    }
  } else if (ShelfData* old = lastHitShelfData.get()) {
    HidePrompt(old, &ShelfData::promptChildren);
    Show(hub.Fill, false);
    lastHitShelfData = nullptr;
  }
}

void Raycasting::BoxSection(GlobalVariables& hub, plat::GameObject& obj, int layer) {
  const bool tool = *InventoryHandler::holdingSomething;
  if (layer == Layers::BoxLayer && !hub.holdingBox && !hub.buildingPlaceMode && !tool) {
    BoxDataHolder* box = obj.get<BoxDataHolder>();
    if (box != boxDataHolder->get()) {
      Unbind(hub.pickupButton);
      Unbind(hub.dropButton);
      *boxDataHolder = box;
      if (box) {
        // Pick-up and drop are bound together; the drop binding stays while the box is carried.
        Bind(hub.pickupButton, box, &BoxDataHolder::PickUp);
        Bind(hub.dropButton, box, &BoxDataHolder::DropObjectStart);
        if (plat::GameObject* panel = hub.dataObject.get())
          if (SetTextData* text = panel->get<SetTextData>()) text->Recheck();
      }
    }
    Show(hub.pickUp, true);
    Show(hub.dataObject, true);
    Show(hub.Fill, false);
    return;
  }
  Show(hub.pickUp, false);
  Show(hub.dataObject, false);
  if (!hub.holdingBox) {
    Unbind(hub.pickupButton);
    Unbind(hub.dropButton);
    Show(hub.drop, false);
    Show(hub.Fill, false);
    *boxDataHolder = nullptr;
    return;
  }
  const BoxDataHolder* carried = boxDataHolder->get();
  const bool dropping = carried && carried->dropinProgress;
  Show(hub.drop, !dropping && !hub.moveProgress && !hub.buildingPlaceMode && !tool);
}

void Raycasting::SetPriceAnimator(bool on) {
  if (plat::Animator* a = priceAnimator.get()) a->set_enabled(on);
}

}  // namespace game
