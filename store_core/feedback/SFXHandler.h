#pragma once
// The game's sound player: one shared array of clips, played once by number on this object's audio
// source, over whatever already plays. Nothing is queued: two requests in one frame are two sounds.
//   1 box lands, 2/3 random placing sound, 5 toast, 6 pick-up / drop / fill / interact, 7 catalogue tick,
//   8 upgrade, 9 basket line, 10 delivery, 11 eraser, 12/13 door, 14 scanner, 15 sale, 16 level up,
//   19 drawer, 20/21 coin, 22 bill, 23 cash handed over; 0 the box's own sound; 4, 17, 18 unused fillers.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class AudioClip;
class AudioSource;
}  // namespace plat

namespace game {

class SFXHandler : public plat::Component {
  PLAT_COMPONENT(SFXHandler)

  plat::Ref<plat::AudioSource> myAudio;           // the source on this object; taken at start
  std::vector<plat::Ref<plat::AudioClip>> clips;  // indexed by sound number (scene)

  void playSFX(int number);
  // Clip 2 or 3, with equal odds.
  void PlayRandomPlace();

  void on_start() override;

 private:
  plat::AudioSource* source();
};

}  // namespace game
