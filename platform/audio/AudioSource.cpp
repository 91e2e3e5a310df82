/*
 * Plays one main voice and any number of overlapping one-shots for an object. Whether a voice
 * still sounds is worked out from the engine clock and the clip's length, not asked of the output,
 * so the answer is the same with or without an Audio service. Disabling the component ends both
 * sorts.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace plat {

PLAT_REFLECT(AudioSource) {
  t.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::play_on_awake);
  t.method("Play", &AudioSource::play).method("Stop", &AudioSource::stop);
}

namespace {
std::int64_t now_ns() { return Engine::current().clock().time_ns(); }
float clamp01(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }  // NaN reads as 0
}  // namespace

bool AudioSource::can_play(const AudioClip* c, const char* what) const {
  if (!c) {
    Log::info(std::string("AudioSource on '") + object().path() + "': no clip to " + what);
    return false;
  }
  if (!active_and_enabled()) {
    Log::info(std::string("AudioSource on '") + object().path() + "' is switched off or hidden; '" + c->name +
              "' does not " + what);
    return false;
  }
  return true;
}

// A looping voice never runs out. A 0.8 s clip begun at 2 s sounds until just before 2.8 s.
bool AudioSource::sounding(const Voice& v) const { return v.started && (v.loop || now_ns() < v.end_ns); }

AudioSource::Voice AudioSource::start_voice(const AudioClip& c, float vol, bool looped, bool one_shot) {
  Voice v;
  v.started = true;
  v.loop = looped;
  v.end_ns = now_ns() + seconds_to_ns(c.length);
  if (Audio* audio = Audio::find()) v.id = audio->start(*this, c, vol, looped, one_shot);
  return v;
}

void AudioSource::stop_voice(const Voice& v) {
  // A voice that has run out is not stopped again at the output.
  if (!sounding(v)) return;
  if (Audio* audio = Audio::find(); audio && v.id != 0) audio->stop(v.id);
}

void AudioSource::play() {
  // A refused play leaves the main voice as it is; an accepted one replaces it.
  if (!can_play(clip.get(), "play")) return;
  stop_voice(live_.main);
  live_.main = start_voice(*clip, clamp01(volume), loop, false);
}

void AudioSource::stop() {
  stop_voice(live_.main);
  live_.main = Voice{};
}

bool AudioSource::is_playing() const { return sounding(live_.main); }

void AudioSource::play_one_shot(const AudioClip* one_clip, float volume_scale) {
  if (!can_play(one_clip, "play once")) return;
  // Finished shots are dropped here, which keeps the list from growing with every shot played.
  std::erase_if(live_.shots, [this](const Voice& v) { return !sounding(v); });
  // Clamped twice: volume 2 at scale 0.5 gives 0.5, not 1, and volume 0.5 at scale 3 gives 1.
  live_.shots.push_back(start_voice(*one_clip, clamp01(clamp01(volume) * volume_scale), false, true));
}

void AudioSource::on_enable() {
  // Checking the clip first avoids a log line for a source that has none.
  if (play_on_awake && clip) play();
}

void AudioSource::on_disable() {
  // stop() ends only the main voice, so the shots are stopped separately.
  stop();
  for (const Voice& v : live_.shots) stop_voice(v);
  live_.shots.clear();
}

}  // namespace plat
