#pragma once
// The game's own generated sounds, made the first time a clip plays whose sound file is not there: one
// short, distinct effect per number of the game's clip table (0 to 23: the box landing, the item
// placed, the toast, the scanner beep, the sale, the coins...), and a soft music loop for looping
// clips. Mono 16-bit samples at kRate; wav() wraps them in a WAV file image for the mixer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

class SoundSynth {
 public:
  static constexpr int kRate = 22050;
  static constexpr int kEffects = 24;

  // The clip-table number a clip stands for: the last number in its file name, else in its asset
  // name ("sounds/sfx05.wav", "Sfx05"); -1 when neither holds one.
  static int clip_number(std::string_view asset_name, std::string_view file);
  // The sound for a number of the table; other numbers give a short tone of their own pitch.
  static std::vector<std::int16_t> effect(int number);
  static std::vector<std::int16_t> music();
  static std::string wav(const std::vector<std::int16_t>& samples, int rate = kRate);
};

}  // namespace frontend
