/*
 * Puts delivered boxes into the scene and passes money, experience, toast and build-mode calls on
 * to the classes that do the work. Both deliveries follow one path: check the template, draw a
 * spot, write the identity onto the template's holder, then copy it under the spot. The copy takes
 * its values from the template, so they must be in place first. A failed delivery returns false,
 * and UpdateTotalBalance charges nothing for an order line that delivered nothing.
 */
#include "store_core/ordering/SpawnBox.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/text/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/build/BuildMode.h"
#include "store_core/day/XPFill.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/save/SaveGameData.h"

namespace game {

PLAT_REFLECT(SpawnBox) {
  t.field("slots", &SpawnBox::slots)
      .field("bigBoxSlots", &SpawnBox::bigBoxSlots)
      .field("InteractiveBox", &SpawnBox::InteractiveBox);
  t.method("AddToBalance", &SpawnBox::AddToBalance);
  t.method("AddReward", &SpawnBox::AddReward);
  t.method("AddXP", &SpawnBox::AddXP);
  t.method("SampleText", &SpawnBox::SampleText);
}

// ---- deliveries, money and experience ------------------------------------------------------------

namespace {
// A random spot of the array, or nullptr (logged) when it holds none.
plat::GameObject* random_spot(const std::vector<plat::Ref<plat::GameObject>>& spots, const char* field) {
  // An empty list draws from 0 to 0, so the size test below keeps index 0 from being read; an
  // unset entry fails as well, and no second draw follows.
  const int i = plat::random().range(0, static_cast<int>(spots.size()));
  if (i < static_cast<int>(spots.size()) && spots[i]) return spots[i].get();
  plat::Log::error(std::string("delivery: SpawnBox.") + field + " has no spot to deliver to");
  return nullptr;
}
// A copy of the template as a child of the spot, at the spot's position.
plat::GameObject* copy_at_spot(const plat::GameObject& tmpl, plat::GameObject& spot) {
  // The template's own turn is combined with the spot's: 90 degrees on the spot and 90 on the
  // template about the same axis give 180.
  const plat::Quat rotation = spot.transform().rotation() * tmpl.transform().local_rotation();
  return plat::world().instantiate(tmpl, spot.transform().position(), rotation, &spot);
}
}  // namespace

bool SpawnBox::SpawnCustomBox(const std::string& itemID, int amount) {
  BoxDataHolder* holder = InteractiveBox ? InteractiveBox->get<BoxDataHolder>() : nullptr;
  if (!holder) {
    plat::Log::error("delivery: SpawnBox.InteractiveBox is no stock box template with a BoxDataHolder");
    return false;
  }
  // Drawn before the holder is written, so a delivery without a spot leaves the template as it
  // was.
  plat::GameObject* spot = random_spot(slots, "slots");
  if (!spot) return false;
  holder->instiatedItem = true;
  // Renewed on the shared template for each delivery, so that two boxes of one order do not carry
  // the same identity.
  holder->UniqueID = plat::GuidSource::current().next();
  holder->secretItemId = itemID;
  holder->secretAmount = amount;
  theObj = copy_at_spot(*InteractiveBox, *spot);
  Feedback::toast(itemID + " x" + plat::format_int(amount) + " 已经到达!");
  return true;
}

bool SpawnBox::SpawnCustomBigBox(plat::Ref<plat::GameObject> boxTo) {
  BigBoxDataHolder* holder = boxTo ? boxTo->get<BigBoxDataHolder>() : nullptr;
  if (!holder) {
    plat::Log::error("delivery: the crate template carries no BigBoxDataHolder; no crate delivered");
    return false;
  }
  plat::GameObject* spot = random_spot(bigBoxSlots, "bigBoxSlots");
  if (!spot) return false;
  holder->instiatedItem = true;
  holder->UniqueID = plat::GuidSource::current().next();
  theObj = copy_at_spot(*boxTo, *spot);
  return true;
}

void SpawnBox::AddToBalance(float amount) { SaveGameData::AddBalance(amount); }

void SpawnBox::AddReward(float amount) {
  SaveGameData::AddBalance(amount);
  Feedback::toast("REWARD RECEIVED! 250$");
}

void SpawnBox::AddXP(float amount) { XPFill::AddFill(amount); }

void SpawnBox::SampleText(std::string text) { Feedback::toast(text); }

// ---- build mode ------------------------------------------------------------------------------------

void SpawnBox::SpawnGhost(plat::Ref<plat::GameObject> ghost) { BuildMode::enter_new(ghost); }

void SpawnBox::SpawnGhostMove(plat::GameObject& currentPos, plat::Ref<plat::GameObject> ghost) {
  BuildMode::enter_move(currentPos, ghost);
}

void SpawnBox::SpawnCustomShelf(plat::Ref<plat::GameObject> finalObj) { BuildMode::place(finalObj); }

}  // namespace game
