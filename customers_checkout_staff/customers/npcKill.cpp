/*
 * Destroys objects entering the trigger by their tag alone; the NPC component is read just for the
 * log line, which has to come before the object is destroyed.
 */
#include "customers_checkout_staff/customers/npcKill.h"

#include "customers_checkout_staff/customers/NPC.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace game {

PLAT_REFLECT(npcKill) {}

void npcKill::on_trigger_enter(plat::Collider& other) {
  plat::GameObject& o = other.object();
  if (!o.compare_tag(NPC::kLeavingTag)) return;
  if (const NPC* npc = o.get<NPC>()) plat::Log::info(npc->label() + " is gone");
  plat::destroy(&o);
}

}  // namespace game
