#pragma once
// Brings customers to the store, one cycle after another for the whole scene: wait 1 s, then 15 s
// (10 s once the first expansion is bought), then until at most 5 customers are shopping, then until
// the day has not ended; copy a random template at a random spawn point (a customer from spawn point 1
// is marked comingOther on the template before the copy); wait 10 s. So the first customer comes 16 s
// after the start (11 s with the expansion), then one every 26 s (21 s) while the store keeps up.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"

namespace game {

class NPC_Spawner : public plat::Component {
  PLAT_COMPONENT(NPC_Spawner)

  static constexpr int kMostShopping = 5;  // a new customer comes only while at most this many shop

  std::vector<plat::Ref<plat::GameObject>> NPC;     // scene: customer templates
  float waitTime = 0.0f;                            // this cycle's gap, 10 or 15 s
  std::vector<plat::Ref<plat::GameObject>> Spawns;  // scene: spawn points; index 1 is comingOther

  plat::Routine SpawnNPC();

  void on_start() override;
};

}  // namespace game
