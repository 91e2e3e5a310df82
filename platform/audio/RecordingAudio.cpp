/*
 * Appends starts and stops to one log and answers each query by scanning it from the front, so no
 * separate list of sounding voices has to be kept in step.
 */
#include "platform/audio/RecordingAudio.h"

namespace plat {

void RecordingAudio::start(const VoiceStart& v) { records_.push_back({AudioRecord::Kind::Start, v}); }

const VoiceStart* RecordingAudio::find_start(std::uint64_t voice) const {
  for (const AudioRecord& r : records_)
    if (r.kind == AudioRecord::Kind::Start && r.voice.voice == voice) return &r.voice;
  return nullptr;
}

void RecordingAudio::stop(std::uint64_t voice) {
  // The pointer leads into `records_`, so the voice is copied out before `push_back` can move the
  // storage. A stop for an unknown voice is still recorded, with default fields and its id.
  const VoiceStart* s = find_start(voice);
  AudioRecord r{AudioRecord::Kind::Stop, s ? *s : VoiceStart{}};
  r.voice.voice = voice;
  records_.push_back(std::move(r));
}

std::vector<VoiceStart> RecordingAudio::starts() const {
  std::vector<VoiceStart> out;
  for (const AudioRecord& r : records_)
    if (r.kind == AudioRecord::Kind::Start) out.push_back(r.voice);
  return out;
}

std::size_t RecordingAudio::count(std::string_view clip_name) const {
  std::size_t n = 0;
  for (const AudioRecord& r : records_)
    if (r.kind == AudioRecord::Kind::Start && r.voice.clip_name == clip_name) ++n;
  return n;
}

std::vector<VoiceStart> RecordingAudio::looping() const {
  std::vector<VoiceStart> out;
  for (const AudioRecord& r : records_) {
    if (r.kind == AudioRecord::Kind::Start && r.voice.loop) out.push_back(r.voice);
    // Replays the log: start 1, start 2, stop 1 leaves voice 2 alone.
    if (r.kind == AudioRecord::Kind::Stop)
      std::erase_if(out, [&r](const VoiceStart& v) { return v.voice == r.voice.voice; });
  }
  return out;
}

}  // namespace plat
