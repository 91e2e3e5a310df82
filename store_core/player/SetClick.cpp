/*
 * Ties the HUD's shared fill and erase buttons to one shelf bar for as long as this object is
 * enabled. A press goes through free_bar, which checks the bar at that moment, before the bar or
 * its unit is told to act. CLickWay must not change between enable and disable, because disable
 * picks the buttons to clear by it.
 */
#include "store_core/player/SetClick.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"

namespace game {

PLAT_REFLECT(SetClick) {
  t.field("CLickWay", &SetClick::CLickWay);
  t.method("CallFill", &SetClick::CallFill)
      .method("CallDestroy", &SetClick::CallDestroy)
      .method("CallDestroyAll", &SetClick::CallDestroyAll);
}

void SetClick::on_enable() {
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub) return;
  plat::GameObject* bar = object().parent();
  // With no parent, or no ShelfData on it, the reference is emptied; the listeners are still
  // added, but a press then does nothing.
  shelfData = bar ? bar->get<ShelfData>() : nullptr;
  if (CLickWay == kFill) {
    if (plat::Button* fill = hub->FillButton.get())
      fill->on_click.add_listener(this, &SetClick::CallFill, "CallFill");
  } else if (CLickWay == kErase) {
    if (plat::Button* one = hub->eraseShelfButton.get())
      one->on_click.add_listener(this, &SetClick::CallDestroy, "CallDestroy");
    if (plat::Button* all = hub->eraseAllShelfButton.get())
      all->on_click.add_listener(this, &SetClick::CallDestroyAll, "CallDestroyAll");
  }
}

void SetClick::on_disable() {
  GlobalVariables* hub = GlobalVariables::hub();
  if (!hub) return;
  if (CLickWay == kFill) {
    if (plat::Button* fill = hub->FillButton.get()) fill->on_click.remove_all_listeners();
  } else if (CLickWay == kErase) {
    if (plat::Button* one = hub->eraseShelfButton.get()) one->on_click.remove_all_listeners();
    if (plat::Button* all = hub->eraseAllShelfButton.get()) all->on_click.remove_all_listeners();
  }
}

ShelfData* SetClick::free_bar() {
  ShelfData* bar = shelfData.get();
  if (!bar) return nullptr;
  // Tested at the press and not on enable, because the flag can change while the prompt is shown.
  if (bar->stockerUse) {
    GlobalVariables* hub = GlobalVariables::hub();
    if (NotificationHandler* toasts = hub ? hub->notificationHandler.get() : nullptr)
      toasts->ShowNotification(kEmployeeBusy);
    return nullptr;
  }
  return bar;
}

void SetClick::CallFill() {
  if (ShelfData* bar = free_bar()) bar->StartFillShelfCoroutine();
}

void SetClick::CallDestroy() {
  if (ShelfData* bar = free_bar()) bar->RemoveShelfContent();
}

void SetClick::CallDestroyAll() {
  ShelfData* bar = free_bar();
  if (!bar) return;
  // Goes from the bar up to its holder; a bar without one makes the press do nothing.
  if (ShelfDataHolder* unit = bar->holder.get()) unit->DestroyShelfy();
}

}  // namespace game
