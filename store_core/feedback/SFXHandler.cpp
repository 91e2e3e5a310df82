/*
 * Plays a clip by its place in clips and refuses numbers that have none. PlayRandomPlace goes
 * through playSFX, which checks the number first and then the source, so a refused request logs an
 * error and returns instead of failing in the caller.
 */
#include "store_core/feedback/SFXHandler.h"

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace game {

PLAT_REFLECT(SFXHandler) {
  t.field("clips", &SFXHandler::clips).required();
  t.method("playSFX", &SFXHandler::playSFX).method("PlayRandomPlace", &SFXHandler::PlayRandomPlace);
}

void SFXHandler::on_start() { myAudio = get<plat::AudioSource>(); }

plat::AudioSource* SFXHandler::source() {
  // A sound asked for by another component's start hook, before this one started, still plays.
  if (!myAudio) myAudio = get<plat::AudioSource>();
  return myAudio.get();
}

void SFXHandler::playSFX(int number) {
  // With 24 clips, 0 to 23 pass and -1 or 24 is refused; a slot inside the range that holds no
  // clip is refused too.
  if (number < 0 || static_cast<std::size_t>(number) >= clips.size() || !clips[number]) {
    plat::Log::error("SFXHandler: there is no clip number " + std::to_string(number) + " on '" +
                     object().path() + "'");
    return;
  }
  plat::AudioSource* src = source();
  if (!src) {
    plat::Log::error("SFXHandler: '" + object().path() + "' has no audio source");
    return;
  }
  plat::Log::info("sound " + std::to_string(number));
  src->play_one_shot(clips[number].get());
}

void SFXHandler::PlayRandomPlace() { playSFX(plat::random().range(2, 4)); }

}  // namespace game
