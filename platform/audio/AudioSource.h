#pragma once
// Plays clips on its object. `play` starts the source's own clip (replacing what it played before,
// looping while `loop` is set); `play_one_shot` plays any clip once over everything else and leaves
// the source's own sound alone. Nothing is queued or merged: two one-shots in one frame are two
// sounds. With `play_on_awake` the own clip starts each time the source is switched on, so
// background music follows its object's shown state. Switching the source off, hiding or destroying
// its object stops all of its sounds. A source that is switched off or hidden plays nothing.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class AudioSource : public Component {
 public:
  PLAT_COMPONENT(AudioSource)

  Ref<AudioClip> clip;
  float volume = 1.0f;  // 0 to 1; applies to the sounds started from now on
  bool loop = false;
  bool play_on_awake = false;

  void play();
  void stop();
  // Whether the own clip is sounding (one-shots do not count).
  bool is_playing() const;
  // `volume_scale` multiplies the source's volume.
  void play_one_shot(const AudioClip* one_clip, float volume_scale = 1.0f);

  void on_enable() override;
  void on_disable() override;

 private:
  struct Voice {
    bool started = false;
    std::uint64_t id = 0;     // 0 when there is no Audio service to hear it
    std::int64_t end_ns = 0;  // unused for a loop
    bool loop = false;
  };
  bool can_play(const AudioClip* c, const char* what) const;
  bool sounding(const Voice& v) const;
  Voice start_voice(const AudioClip& c, float vol, bool looped, bool one_shot);
  void stop_voice(const Voice& v);

  struct Live {
    Voice main;
    std::vector<Voice> shots;
    Live() = default;
    Live(const Live&) {}
    Live& operator=(const Live&) { return *this; }
  } live_;
};

}  // namespace plat
