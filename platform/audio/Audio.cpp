/*
 * Gives each started sound a number and a full record of its circumstances, then passes it to the
 * output, which is never null after construction because a recorder stands in for a missing one.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace plat {

Audio::Audio(std::unique_ptr<AudioOutput> output)
    : output_(output ? std::move(output) : std::make_unique<RecordingAudio>()) {}

Audio::~Audio() = default;

Audio* Audio::find() { return Engine::has_current() ? Engine::current().service<Audio>() : nullptr; }

RecordingAudio* Audio::recording() { return dynamic_cast<RecordingAudio*>(output_.get()); }

// Needs a current engine; AudioSource gets here through find(), which has already checked for one.
std::uint64_t Audio::start(const AudioSource& source, const AudioClip& clip, float volume, bool loop,
                           bool one_shot) {
  const Clock& clock = Engine::current().clock();
  VoiceStart v;
  // Numbers start at 1, which leaves 0 free for AudioSource to mean that no voice was started.
  v.voice = next_voice_++;
  v.frame = clock.frame();
  v.time = clock.time_since_start();
  v.clip = &clip;
  v.clip_name = clip.name;
  v.source = Ref<GameObject>(&source.object());
  v.source_path = source.object().path();
  v.volume = volume;
  v.loop = loop;
  v.one_shot = one_shot;
  v.position = source.transform().position();
  output_->start(v);
  return v.voice;
}

}  // namespace plat
