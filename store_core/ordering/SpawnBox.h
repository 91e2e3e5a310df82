#pragma once
// The scene spawner: deliveries, new fixtures from the build preview, experience and rewards.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

class SpawnBox : public plat::Component {
  PLAT_COMPONENT(SpawnBox)

  // ---- deliveries, money and experience ----
  std::vector<plat::Ref<plat::GameObject>> slots;        // scene: stock-box delivery spots
  std::vector<plat::Ref<plat::GameObject>> bigBoxSlots;  // scene: crate delivery spots
  plat::Ref<plat::GameObject> InteractiveBox;            // scene: the stock-box template
  plat::Ref<plat::GameObject> theObj;                    // the object delivered or placed last

  // A new stock box of `amount` items of `itemID` (not looked up) at a random delivery spot, with a new
  // identity, and its arrival toast. False (logged) when the scene has no spot or no box template.
  bool SpawnCustomBox(const std::string& itemID, int amount);
  // A new crate, a copy of `boxTo`, at a random crate spot, with a new identity. False (logged) when
  // there is no spot or `boxTo` carries no BigBoxDataHolder.
  bool SpawnCustomBigBox(plat::Ref<plat::GameObject> boxTo);
  void AddToBalance(float amount);
  // Adds the amount; the toast always reads "REWARD RECEIVED! 250$".
  void AddReward(float amount);
  void AddXP(float amount);
  void SampleText(std::string text);

  // ---- build mode (see build/BuildMode.h) ----
  // Enters build mode with a copy of the ghost template, at the template's own pose.
  void SpawnGhost(plat::Ref<plat::GameObject> ghost);
  // The ghost for moving `currentPos` (already GlobalVariables.instanceMove), at its pose.
  void SpawnGhostMove(plat::GameObject& currentPos, plat::Ref<plat::GameObject> ghost);
  // The place action (the place button, bound by the ghost with the template it places).
  void SpawnCustomShelf(plat::Ref<plat::GameObject> finalObj);
};

}  // namespace game
