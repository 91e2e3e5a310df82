#pragma once
// Where sounds go: the window's mixer, or a recorder headless. Every play is a voice with its own
// number; a voice ends by itself when its clip has played once (unless it loops), or when stopped.
#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace plat {

class AudioClip;
class GameObject;

struct VoiceStart {
  std::uint64_t voice = 0;
  std::uint64_t frame = 0;
  double time = 0;                  // seconds since the run started
  const AudioClip* clip = nullptr;  // a run-lifetime asset
  std::string clip_name;
  Ref<GameObject> source;  // the object of the playing audio source
  std::string source_path;
  float volume = 1.0f;  // 0 to 1
  bool loop = false;
  bool one_shot = false;  // played over the source's other sounds
  Vec3 position{0, 0, 0};
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void start(const VoiceStart& v) = 0;
  virtual void stop(std::uint64_t voice) = 0;
};

}  // namespace plat
