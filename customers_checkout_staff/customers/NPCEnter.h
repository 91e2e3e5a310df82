#pragma once
// The entrance zone (a trigger): a customer (tag "NPC" with an NPC) that enters gets its basket shown,
// and the door bell rings once. Anything else, a leaving customer included, is ignored.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class AudioSource;
}

namespace game {

class NPCEnter : public plat::Component {
  PLAT_COMPONENT(NPCEnter)
  plat::Ref<plat::AudioSource> myAudio;  // run-time: the audio source on this object
  plat::Ref<plat::AudioClip> bellClip;   // scene

  void on_start() override;
  void on_trigger_enter(plat::Collider& other) override;
};

}  // namespace game
