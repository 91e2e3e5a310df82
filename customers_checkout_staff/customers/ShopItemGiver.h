#pragma once
// The customers' goods chooser (ShopVariable.shopItemGiver): one customer at a time takes its turn
// (chooseProgress) and GivePlayerItem reserves its goods within that one call.
//
// The choice: the customer wants 1-6 goods (1-11 once the first expansion is bought), at most as many as
// the pool of stocked slots holds (fewer: it is unsatisfied). The pool is walked in shuffled order (a
// random key per slot, stable sort); per slot the first rule that holds decides: the count is reached,
// skip; no record, skip; priced above its item's tolerance (with an item), remember it as pricySlot and
// skip; reserved by another customer, skip; no item, skip; else reserve it. Reserved slots leave the pool
// and the customer counts as shopping; a customer that reserved nothing leaves.
#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace game {

class NPC;

class ShopItemGiver : public plat::Component {
  PLAT_COMPONENT(ShopItemGiver)

  bool chooseProgress = false;  // a customer is choosing
  plat::Ref<NPC> currentNPC;    // the customer whose turn it is

  // The choice for currentNPC, with a shuffle of its own (Random::clock_seeded).
  void GivePlayerItem();
  // The same with the shuffle's keys drawn from `keys` (tests give a scripted one).
  void choose(NPC& npc, plat::Random& keys);
};

}  // namespace game
