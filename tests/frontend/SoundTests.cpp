// The game's own generated sounds: one distinct, audible, short effect per number of the clip table,
// a music loop, and WAV images the mixer reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <SDL2/SDL.h>

#include "frontend/SoundSynth.h"

namespace frontendtest {
namespace {

using frontend::SoundSynth;

double rms(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (std::int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// How unlike two sounds are: the loudness of their difference over their own.
double unlike(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
  const std::size_t n = std::max(a.size(), b.size());
  double diff = 0, own = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    diff += (x - y) * (x - y);
    own += x * x + y * y;
  }
  return own > 0 ? diff / own : 0;
}

TEST(Sounds, EveryClipNumberHasItsOwnShortAudibleSound) {
  std::vector<std::vector<std::int16_t>> all;
  for (int n = 0; n < SoundSynth::kEffects; ++n) {
    auto s = SoundSynth::effect(n);
    EXPECT_GT(rms(s), 1500.0) << "sound " << n << " is too quiet";
    EXPECT_LE(s.size(), static_cast<std::size_t>(SoundSynth::kRate))
        << "sound " << n << " is longer than 1 s";
    // Starts and ends without a click.
    EXPECT_LT(std::abs(s.front()), 2000) << n;
    EXPECT_LT(std::abs(s.back()), 2000) << n;
    all.push_back(std::move(s));
  }
  for (int a = 0; a < SoundSynth::kEffects; ++a)
    for (int b = a + 1; b < SoundSynth::kEffects; ++b)
      EXPECT_GT(unlike(all[a], all[b]), 0.5) << "sounds " << a << " and " << b << " are nearly the same";
  const auto music = SoundSynth::music();
  EXPECT_GE(music.size(), static_cast<std::size_t>(4 * SoundSynth::kRate));
  EXPECT_GT(rms(music), 800.0);
}

TEST(Sounds, AClipsNumberComesFromItsFileOrItsName) {
  struct Case {
    const char* name;
    const char* file;
    int number;
  };
  const Case cases[] = {
      {"Toast", "sounds/sfx05.wav", 5},
      {"Sfx14", "", 14},
      {"Coin_21", "sounds/coin.wav", 21},
      {"Music", "sounds/music.ogg", -1},
      {"Bell", "sounds/v2/bell.wav", -1},  // a folder's number is not the clip's
      {"Clip 3 (old)", "", 3},
      {"Take123456", "", -1},  // too long for a clip number
  };
  for (const Case& c : cases)
    EXPECT_EQ(SoundSynth::clip_number(c.name, c.file), c.number) << c.name << " " << c.file;
}

TEST(Sounds, TheWavImageReadsBackAsTheSamples) {
  const auto samples = SoundSynth::effect(14);
  const std::string wav = SoundSynth::wav(samples);
  SDL_AudioSpec format{};
  Uint8* buf = nullptr;
  Uint32 len = 0;
  ASSERT_NE(
      SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &buf, &len),
      nullptr)
      << SDL_GetError();
  EXPECT_EQ(format.freq, SoundSynth::kRate);
  EXPECT_EQ(format.channels, 1);
  EXPECT_EQ(format.format, AUDIO_S16LSB);
  ASSERT_EQ(len, samples.size() * 2);
  EXPECT_EQ(std::memcmp(buf, samples.data(), len), 0);
  SDL_FreeWAV(buf);
}

}  // namespace
}  // namespace frontendtest
