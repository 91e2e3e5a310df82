/*
 * Casts one ray a frame from the camera object and turns what it hits into the state of the
 * on-screen buttons: which are shown and which handler each calls. on_update stores the hit, then
 * runs the sections in a fixed order, each deciding for its own buttons from the object's layer
 * and the hub's flags. A miss goes to nothing_hit instead, which hides and unbinds them but keeps
 * a carried box droppable. The shelf and box sections remember their last target and act on a
 * change, while the others decide anew each frame.
 */
#include "store_core/player/Raycasting.h"

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/boxes/SetTextData.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/build/PlacedFixture.h"
#include "store_core/feedback/Feedback.h"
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

// The object a button sits on (the erase-all button's object is hidden with the rest).
void show_button_object(const plat::Ref<plat::Button>& b, bool on) {
  if (plat::Button* button = b.get()) button->object().set_active(on);
}

// The prompt comes as a pointer to member so that one helper serves both the fill and the erase
// prompt; a null shelf is allowed, as when none was aimed at before.
void hide_prompt(ShelfData* bar, plat::Ref<plat::GameObject> ShelfData::*prompt) {
  if (bar) Feedback::show(bar->*prompt, false);
}

bool holding_eraser() { return *InventoryHandler::currentInventoryItem == Raycasting::kEraser; }

// The layers of placed fixtures and employees, whose Move and Destroy buttons act on their PlacedFixture.
bool is_fixture_layer(int layer) {
  // A layer added here gets both buttons at once, since remove_section and move_section share this
  // test.
  return layer == Layers::FixtureLayer || layer == Layers::VendingMachineLayer ||
         layer == Layers::SideCashierLayer || layer == Layers::RestockerLayer;
}

// A missing shop counts as empty; one person inside is enough to block erasing and destroying.
bool nobody_shopping(const ShopVariable* shop) { return !shop || shop->CurrentPeopleInside < 1; }

}  // namespace

void Raycasting::unbind(const plat::Ref<plat::Button>& button) {
  if (plat::Button* b = button.get()) b->on_click.remove_all_listeners();
}

// box_section binds only when the aimed box differs from this one, so it has to start from none.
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
    nothing_hit(*hub);
    return;
  }

  const int layer = obj->layer();
  // An eraser in hand counts as holding something, so Move, which needs free hands, and Destroy,
  // which needs the eraser, are not offered together.
  const bool hands_free = !hub->holdingBox && !hub->buildingPlaceMode && !hub->rearrangeItem &&
                          !*InventoryHandler::holdingSomething;
  interact_section(*hub, shop, *obj, layer);
  // A false return ends the frame here, leaving the buttons of the later sections as the previous
  // frame set them.
  if (!erase_section(*hub, shop, *obj, layer)) return;
  price_tag_section(*hub, *obj, layer);
  remove_section(*hub, shop, *obj, layer);
  move_section(*hub, *obj, layer, hands_free);
  unpack_section(*hub, *obj, layer, hands_free);
  fill_section(*hub, *obj, layer);
  box_section(*hub, *obj, layer);
}

void Raycasting::nothing_hit(GlobalVariables& hub) {
  // The drop button is in neither list because a carried box still needs it; the end of this
  // method decides on it.
  for (auto* b : {&hub.InteractButton, &hub.pickupButton, &hub.MoveButton, &hub.FillButton,
                  &hub.DestroyButton, &hub.UnpackButton, &hub.ChangePriceButton})
    unbind(*b);
  for (auto* o : {&hub.Move, &hub.pickUp, &hub.Fill, &hub.dataObject, &hub.DestroyB, &hub.Unpack,
                  &hub.ChangePrice, &hub.EraseShelf})
    Feedback::show(*o, false);
  show_button_object(hub.eraseAllShelfButton, false);
  Feedback::show(hub.Interact, false);
  set_price_animator(false);

  // Both remembered shelves are forgotten after hiding, so aiming at the same shelf again counts
  // as a change and can bring its prompt back.
  if (ShelfData* bar = lastHitShelfData.get()) {
    hide_prompt(bar, &ShelfData::promptChildren);
    hide_prompt(bar, &ShelfData::promptErase);
  }
  lastHitShelfData = nullptr;
  if (ShelfData* bar = lastHitForbiddenShelf.get()) {
    hide_prompt(bar, &ShelfData::promptChildren);
    hide_prompt(bar, &ShelfData::promptErase);
  }
  lastHitForbiddenShelf = nullptr;

  // With a box in hand, boxDataHolder and the drop binding are left alone: they were set when the
  // box was aimed at and are not made again while it is carried.
  if (hub.holdingBox) {
    Feedback::show(hub.drop, true);
  } else {
    *boxDataHolder = nullptr;
    unbind(hub.dropButton);
    Feedback::show(hub.drop, false);
  }
}

void Raycasting::interact_section(GlobalVariables& hub, const ShopVariable* shop, plat::GameObject& obj,
                                  int layer) {
  const bool selling = shop && shop->SellProgress;
  if (layer != Layers::InteractableLayer || hub.InteractProgress || selling) {
    unbind(hub.InteractButton);
    Feedback::show(hub.Interact, false);
    return;
  }
  // Comes before the lookup so that the listener of the prop aimed at before cannot answer for
  // this one.
  unbind(hub.InteractButton);
  Interactable* prop = obj.get<Interactable>();
  if (!prop) return;  // a prop without the component keeps the button shown or hidden as it was
  if (prop->hidden_from_aim()) {
    Feedback::show(hub.Interact, false);
    return;
  }
  bind(hub.InteractButton, prop, &Interactable::Interact, "Interact");
  Feedback::show(hub.Interact, true);
}

bool Raycasting::erase_section(GlobalVariables& hub, const ShopVariable* shop, plat::GameObject& obj,
                               int layer) {
  if (layer == Layers::ShelfLevelLayer && !hub.buildingPlaceMode && holding_eraser() &&
      nobody_shopping(shop)) {
    if (shop && shop->Open) {
      // The open sign makes the eraser usable again when the store closes.
      if (plat::Button* eraser = hub.EraserButton.get()) eraser->interactable = false;
      return false;
    }
    ShelfData* bar = obj.get<ShelfData>();
    // Acts on a change of shelf: aiming at shelf A for 100 frames shows its prompt once, and
    // moving to B hides A's and shows B's. During moveProgress it runs each frame and shows none.
    if ((bar && bar != lastHitForbiddenShelf.get()) || hub.moveProgress) {
      // The old prompt goes first: hiding it removes every listener of the shared erase buttons.
      hide_prompt(lastHitForbiddenShelf.get(), &ShelfData::promptErase);
      lastHitForbiddenShelf = bar;
      if (!hub.moveProgress && bar) {
        Feedback::show(bar->promptErase, true);
        Feedback::show(hub.EraseShelf, true);
      }
    }
  } else if (ShelfData* old = lastHitForbiddenShelf.get()) {
    // Runs once after the aim leaves the shelf, the eraser is put away, build mode starts or a
    // customer enters; clearing the reference keeps later frames out.
    hide_prompt(old, &ShelfData::promptErase);
    Feedback::show(hub.EraseShelf, false);
    lastHitForbiddenShelf = nullptr;
  }
  return true;
}

void Raycasting::price_tag_section(GlobalVariables& hub, plat::GameObject& obj, int layer) {
  if (layer == Layers::PriceTagLayer && !hub.buildingPlaceMode && !hub.rearrangeItem &&
      !*InventoryHandler::holdingSomething) {
    // Remembered because the animator is switched off later, when the aim is already on something
    // else.
    priceAnimator = obj.get<plat::Animator>();
    if (ChangeItemPrice* tag = obj.get<ChangeItemPrice>()) {
      bind(hub.ChangePriceButton, tag, &ChangeItemPrice::CallChange, "CallChange");
      Feedback::show(hub.ChangePrice, true);
      set_price_animator(true);
    }
    return;
  }
  Feedback::show(hub.ChangePrice, false);
  unbind(hub.ChangePriceButton);
  set_price_animator(false);
}

void Raycasting::remove_section(GlobalVariables& hub, const ShopVariable* shop, plat::GameObject& obj,
                                int layer) {
  // Each frame starts without a listener, so a fixture aimed at earlier cannot be destroyed by a
  // late press; the button shows only if the bind below succeeds.
  unbind(hub.DestroyButton);
  bool bound = false;
  if (!hub.holdingBox && !hub.buildingPlaceMode && !hub.rearrangeItem &&
      *InventoryHandler::holdingSomething && holding_eraser() && nobody_shopping(shop)) {
    // Every placed fixture and employee layer: the unit, vending machine, side cashier or restocker there.
    if (is_fixture_layer(layer))
      bound = bind(hub.DestroyButton, obj.get<PlacedFixture>(), &PlacedFixture::destroy_fixture,
                   "destroy_fixture");
  }
  Feedback::show(hub.DestroyB, bound);
}

void Raycasting::move_section(GlobalVariables& hub, plat::GameObject& obj, int layer, bool hands_free) {
  bool bound = false;
  if (hands_free && is_fixture_layer(layer))
    bound = bind(hub.MoveButton, obj.get<PlacedFixture>(), &PlacedFixture::move_fixture, "move_fixture");
  // An open store does not hide the button: the handlers refuse while it is open.
  Feedback::show(hub.Move, bound);
  if (!bound) unbind(hub.MoveButton);
}

void Raycasting::unpack_section(GlobalVariables& hub, plat::GameObject& obj, int layer, bool hands_free) {
  if (layer == Layers::BigBoxLayer && hands_free) {
    if (BigBoxDataHolder* crate = obj.get<BigBoxDataHolder>()) {
      bind(hub.UnpackButton, crate, &BigBoxDataHolder::Unpack, "Unpack");
      Feedback::show(hub.Unpack, true);
    }
    return;
  }
  Feedback::show(hub.Unpack, false);
  unbind(hub.UnpackButton);
}

void Raycasting::fill_section(GlobalVariables& hub, plat::GameObject& obj, int layer) {
  if (layer == Layers::ShelfLevelLayer && hub.holdingBox && !hub.buildingPlaceMode &&
      !*InventoryHandler::holdingSomething) {
    ShelfData* bar = obj.get<ShelfData>();
    // Works like the test in erase_section but with its own remembered shelf, so the fill and
    // erase prompts are tracked apart.
    if ((bar && bar != lastHitShelfData.get()) || hub.moveProgress) {
      // The old prompt goes first: hiding it removes every listener of the shared fill button.
      hide_prompt(lastHitShelfData.get(), &ShelfData::promptChildren);
      lastHitShelfData = bar;
      if (!hub.moveProgress && bar) {
        Feedback::show(bar->promptChildren, true);
        Feedback::show(hub.Fill, true);
      }
    }
  } else if (ShelfData* old = lastHitShelfData.get()) {
    hide_prompt(old, &ShelfData::promptChildren);
    Feedback::show(hub.Fill, false);
    lastHitShelfData = nullptr;
  }
}

void Raycasting::box_section(GlobalVariables& hub, plat::GameObject& obj, int layer) {
  const bool tool = *InventoryHandler::holdingSomething;
  if (layer == Layers::BoxLayer && !hub.holdingBox && !hub.buildingPlaceMode && !tool) {
    BoxDataHolder* box = obj.get<BoxDataHolder>();
    // An unchanged box keeps its listeners and panel text; changing to an object without the
    // component unbinds both buttons and binds none.
    if (box != boxDataHolder->get()) {
      unbind(hub.pickupButton);
      unbind(hub.dropButton);
      *boxDataHolder = box;
      if (box) {
        // Pick-up and drop are bound together; the drop binding stays while the box is carried.
        bind(hub.pickupButton, box, &BoxDataHolder::PickUp, "PickUp");
        bind(hub.dropButton, box, &BoxDataHolder::DropObjectStart, "DropObjectStart");
        if (plat::GameObject* panel = hub.dataObject.get())
          if (SetTextData* text = panel->get<SetTextData>()) text->Recheck();
      }
    }
    Feedback::show(hub.pickUp, true);
    Feedback::show(hub.dataObject, true);
    Feedback::show(hub.Fill, false);
    return;
  }
  Feedback::show(hub.pickUp, false);
  Feedback::show(hub.dataObject, false);
  // With empty hands, looking away forgets the box, so the next look at it binds the buttons and
  // refreshes the panel again.
  if (!hub.holdingBox) {
    unbind(hub.pickupButton);
    unbind(hub.dropButton);
    Feedback::show(hub.drop, false);
    Feedback::show(hub.Fill, false);
    *boxDataHolder = nullptr;
    return;
  }
  // Still the box in hand, since the branch above that changes the target needs empty hands.
  const BoxDataHolder* carried = boxDataHolder->get();
  const bool dropping = carried && carried->dropinProgress;
  Feedback::show(hub.drop, !dropping && !hub.moveProgress && !hub.buildingPlaceMode && !tool);
}

// Does nothing until a price tag has been aimed at. Switching off is repeated in each frame away
// from a tag, and it resets the colour only after the animator is disabled.
void Raycasting::set_price_animator(bool on) {
  plat::Animator* a = priceAnimator.get();
  if (!a) return;
  a->set_enabled(on);
  if (on) return;
  if (ChangeItemPrice* tag = a->object().get<ChangeItemPrice>()) tag->reset_colour();
}

}  // namespace game
