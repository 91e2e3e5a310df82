#pragma once
// The sound service of a run: numbers voices, stamps them with the frame and time, and hands them to
// the output (RecordingAudio headless; the window puts its mixer behind AudioOutput).
//   auto& audio = engine.add_service<plat::Audio>();              // records
//   engine.add_service<plat::Audio>(std::make_unique<Mixer>());   // the window
// Without an Audio service, sources play silently (their own state still runs).
#include <cstdint>
#include <memory>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Service.h"

namespace plat {

class AudioClip;
class AudioSource;
class RecordingAudio;

class Audio : public Service {
 public:
  explicit Audio(std::unique_ptr<AudioOutput> output = nullptr);
  ~Audio() override;

  // The current engine's sound service, or nullptr when it has none.
  static Audio* find();

  AudioOutput& output() { return *output_; }
  // The output when it is the headless recorder, else nullptr.
  RecordingAudio* recording();

  // Starts a voice of `clip` on `source`'s object; returns its number.
  std::uint64_t start(const AudioSource& source, const AudioClip& clip, float volume, bool loop,
                      bool one_shot);
  void stop(std::uint64_t voice) { output_->stop(voice); }

 private:
  std::unique_ptr<AudioOutput> output_;
  std::uint64_t next_voice_ = 1;
};

}  // namespace plat
