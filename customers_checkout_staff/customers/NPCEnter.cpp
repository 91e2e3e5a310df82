/*
 * Answers a customer walking into the trigger through the basket reference on its NPC and the
 * audio source on this object. That source is taken at start and looked up again on entry if the
 * reference is empty; without one the entry is still logged.
 */
#include "customers_checkout_staff/customers/NPCEnter.h"

#include "customers_checkout_staff/customers/NPC.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace game {

PLAT_REFLECT(NPCEnter) { t.field("bellClip", &NPCEnter::bellClip); }

void NPCEnter::on_start() { myAudio = get<plat::AudioSource>(); }

void NPCEnter::on_trigger_enter(plat::Collider& other) {
  plat::GameObject& o = other.object();
  // The component is looked up only on objects that carry the customer tag.
  NPC* npc = o.compare_tag(NPC::kTag) ? o.get<NPC>() : nullptr;
  if (!npc) return;
  if (plat::GameObject* basket = npc->Basket.get()) basket->set_active(true);
  if (!myAudio) myAudio = get<plat::AudioSource>();
  if (plat::AudioSource* a = myAudio.get())
    a->play_one_shot(bellClip.get());
  else
    plat::Log::error("NPCEnter on '" + object().path() + "': no audio source for the bell");
  plat::Log::info(npc->label() + " comes in");
}

}  // namespace game
