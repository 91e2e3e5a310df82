/*
 * Keeps the experience fill and raises the store level when it reaches 1. AddFill is static and
 * works on shared state and the save; the live bar picks the result up in on_update, draws it and
 * starts the level-up window when one is due.
 */
#include "store_core/day/XPFill.h"

#include "platform/anim/Animator.h"
#include "platform/save/SaveStore.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/save/SaveKeys.h"

namespace game {

PLAT_REFLECT(XPFill) { t.field("levelText", &XPFill::levelText).field("levelWin", &XPFill::levelWin); }

void XPFill::on_start() {
  FillImage = plat::Ref<plat::Image>(get<plat::Image>());
  plat::GameObject* parent = object().parent();
  fillAnimator = plat::Ref<plat::Animator>(parent ? parent->get<plat::Animator>() : nullptr);
  fill = plat::SaveStore::current().load_or(SaveKeys::kXPFill, 0.0f);
  // A window that was running when yesterday's scene went is over; a due one shows again.
  winCo = plat::RoutineHandle();
}

void XPFill::on_update() {
  if (plat::Image* image = FillImage->get()) image->set_fill_amount(fill.get());
  if (plat::Text* label = levelText.get())
    label->text = "商店等级 " + plat::format_int(SaveGameData::StoreLevel.get());
  // startPop stays set for the window's whole run, so the running test is what keeps a second
  // routine from starting on the next frame.
  if (startPop.get() && !winCo->running()) winCo = start(LevelW());
}

void XPFill::AddFill(float amount) {
  fill = fill.get() + amount;
  if (plat::Animator* a = fillAnimator->get()) a->play("FillWooble");
  plat::SaveStore& store = plat::SaveStore::current();
  if (fill.get() >= 1.0f) {
    // The excess is dropped: 0.95 plus 0.1 leaves 0, not 0.05.
    fill = 0.0f;
    SaveGameData::StoreLevel = SaveGameData::StoreLevel.get() + 1;
    SaveGameData::SaveStoreLevel();
    store.save(SaveKeys::kXPFill, 0.0f);
    startPop = true;
  } else {
    store.save(SaveKeys::kXPFill, fill.get());
  }
}

plat::Routine XPFill::LevelW() {
  co_await plat::seconds(kWindowDelay);
  Feedback::sound(kLevelUpSound);
  plat::GameObject* frame = levelWin ? levelWin->child(0) : nullptr;
  plat::Ref<plat::GameObject> pop(frame ? frame->child(1) : nullptr);
  if (levelWin) levelWin->set_active(true);
  if (pop) pop->set_active(true);
  co_await plat::seconds(kWindowShown);
  if (pop) pop->send_message("ScaleDown");
  co_await plat::seconds(kWindowShrink);
  if (levelWin) levelWin->set_active(false);
  // Cleared only at the end, so a scene reload that stops the routine midway leaves the window due
  // and the next bar shows it again.
  startPop = false;
  winCo = plat::RoutineHandle();
}

}  // namespace game
