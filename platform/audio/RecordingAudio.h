#pragma once
// The headless sound output: records every start and stop in call order, so tests
// can compare them ("clip 5 played twice in that frame", "clip 4 never plays").
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace plat {

struct AudioRecord {
  enum class Kind { Start, Stop };
  Kind kind = Kind::Start;
  VoiceStart voice;  // for a stop: the voice as it was started
};

class RecordingAudio : public AudioOutput {
 public:
  void start(const VoiceStart& v) override;
  void stop(std::uint64_t voice) override;

  const std::vector<AudioRecord>& records() const { return records_; }
  // The starts only, in order.
  std::vector<VoiceStart> starts() const;
  std::size_t count(std::string_view clip_name) const;
  // Looping voices started and not stopped (background music).
  std::vector<VoiceStart> looping() const;
  void clear() { records_.clear(); }

 private:
  const VoiceStart* find_start(std::uint64_t voice) const;
  std::vector<AudioRecord> records_;
};

}  // namespace plat
