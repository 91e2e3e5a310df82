#pragma once
// A shelf bar's prompt (ShelfData.promptChildren or promptErase, a child of the bar object). While the
// prompt is shown it owns the HUD's shared buttons: a "Fill" prompt adds CallFill to the fill button, an
// "Erase" prompt adds CallDestroy to the erase-bar button and CallDestroyAll to the erase-all button.
// Hiding the prompt removes every listener of those buttons, so a press after it has gone does nothing.
// The aim hides the old bar's prompt before it shows the new one (enable and disable run at once), so the
// new binding is the one that stays.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

class ShelfData;

class SetClick : public plat::Component {
  PLAT_COMPONENT(SetClick)

  static constexpr const char* kFill = "Fill";
  static constexpr const char* kErase = "Erase";
  static constexpr const char* kEmployeeBusy = "WAIT TILL EMPLOYEE FINISH!";

  plat::Ref<ShelfData> shelfData;  // the bar: the parent object's ShelfData, taken on each enable
  std::string CLickWay;            // "Fill" or "Erase" (scene)

  void CallFill();
  void CallDestroy();
  void CallDestroyAll();

  void on_enable() override;
  void on_disable() override;

 private:
  // The bar, unless a restocker is filling it (then the toast, and nothing).
  ShelfData* free_bar();
};

}  // namespace game
