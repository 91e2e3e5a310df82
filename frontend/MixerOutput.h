#pragma once
// Sound out of the speakers through SDL2_mixer: every voice the game starts plays on a mixer
// channel of its own (looping voices until stopped). A clip plays its file from the assets folder;
// a clip whose file is not there plays the game's own generated sound for its clip number (see
// SoundSynth), or the generated music when it loops.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frontend/AssetFiles.h"
#include "platform/audio/AudioOutput.h"

struct Mix_Chunk;

namespace frontend {

class MixerOutput : public plat::AudioOutput {
 public:
  // Opens the sound device; nullptr with `why_not` set when there is none.
  static std::unique_ptr<MixerOutput> open(const AssetFiles& files, std::string& why_not);
  ~MixerOutput() override;
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  void start(const plat::VoiceStart& v) override;
  void stop(std::uint64_t voice) override;

 private:
  explicit MixerOutput(const AssetFiles& files) : files_(files) {}
  Mix_Chunk* chunk_for(const plat::VoiceStart& v);

  const AssetFiles& files_;
  std::map<std::string, Mix_Chunk*> chunks_;  // by clip name and loop flag
  std::vector<std::uint64_t> channel_voice_;
};

}  // namespace frontend
