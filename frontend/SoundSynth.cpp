/*
 * Builds short sounds as 16-bit mono samples by adding simple waves together. clip_number() reads
 * a number out of a name, effect() looks up the recipe for it, and render() adds each of the
 * recipe's tones to a float buffer that to_pcm() then clamps and converts. music() makes its tones
 * in place and sends them through the same two steps, and wav() puts a header before finished
 * samples. Nothing is kept between calls, so the same number gives the same samples each time.
 */
#include "frontend/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <numbers>

namespace frontend {
namespace {

enum class Wave { Sine, Square, Triangle, Noise };

// One voice of an effect: starts at `at` seconds, lasts `len`, glides from f0 to f1 Hz, fades out
// exponentially with `decay` (per second) after a 5 ms attack.
struct Tone {
  // The recipes fill these fields by position, so their order must not change: {0, 0.18f, 220,
  // 160, 0.6f, W::Sine, 18} starts at once, lasts 0.18 s, glides from 220 down to 160 Hz and stays
  // within 0.6. Noise tones leave both frequencies at 0, as wave_at() ignores the phase for them.
  float at, len, f0, f1, amp;
  Wave wave;
  // A decay of 18 leaves about 17 % of the level after 0.1 s (e to the power -1.8).
  float decay;
};

struct Recipe {
  // Seconds of the whole clip; render() cuts off what runs past it, so a longer tone may need a
  // longer clip too.
  float length;
  std::vector<Tone> tones;
};

// A small linear-congruential noise source, so the sounds are the same on every run.
struct Noise {
  std::uint32_t state = 0x12345678u;
  float next() {
    // Unsigned arithmetic wraps at 32 bits, and the generator relies on that.
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly; divided by 2^23 they run from 0 to just under 2, so the
    // result lies from -1 to just under 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
};

Recipe recipe(int n) {
  using W = Wave;
  switch (n) {
    case 0:
      return {0.20f, {{0, 0.18f, 220, 160, 0.6f, W::Sine, 18}}};  // box knock
    case 1:
      return {0.35f,
              {{0, 0.3f, 95, 55, 0.9f, W::Sine, 10}, {0, 0.08f, 0, 0, 0.35f, W::Noise, 40}}};  // landing thud
    case 2:
      return {0.12f,
              {{0, 0.1f, 620, 540, 0.6f, W::Triangle, 35}, {0, 0.02f, 0, 0, 0.2f, W::Noise, 90}}};  // placed
    case 3:
      return {0.12f,
              {{0, 0.1f, 780, 690, 0.6f, W::Triangle, 35},
               {0, 0.02f, 0, 0, 0.2f, W::Noise, 90}}};  // placed (other)
    case 4:
      return {0.15f, {{0, 0.14f, 440, 440, 0.4f, W::Sine, 20}}};
    case 5:
      // The second note starts at 0.12 s, while the first still sounds until 0.15 s, so the two
      // overlap for 0.03 s.
      return {
          0.40f,
          {{0, 0.15f, 880, 880, 0.45f, W::Sine, 8}, {0.12f, 0.28f, 1320, 1320, 0.45f, W::Sine, 9}}};  // toast
    case 6:
      return {0.18f, {{0, 0.16f, 300, 720, 0.5f, W::Triangle, 12}}};  // pick up / act
    case 7:
      return {0.05f, {{0, 0.04f, 1500, 1500, 0.35f, W::Square, 60}}};  // tick
    case 8:
      return {0.55f,
              {{0, 0.12f, 523, 523, 0.4f, W::Square, 6},
               {0.12f, 0.12f, 659, 659, 0.4f, W::Square, 6},
               {0.24f, 0.3f, 784, 784, 0.4f, W::Square, 5}}};  // upgrade
    case 9:
      return {0.14f, {{0, 0.12f, 900, 1500, 0.45f, W::Sine, 18}}};  // basket pop
    case 10:
      return {0.9f,
              {{0, 0.85f, 660, 660, 0.45f, W::Sine, 4},
               {0, 0.85f, 990, 990, 0.3f, W::Sine, 5},
               {0.25f, 0.6f, 1320, 1320, 0.25f, W::Sine, 5}}};  // delivery bell
    case 11:
      return {0.32f,
              {{0, 0.3f, 1800, 200, 0.4f, W::Square, 6}, {0, 0.3f, 0, 0, 0.25f, W::Noise, 8}}};  // eraser zap
    case 12:
      return {
          0.45f,
          {{0, 0.4f, 180, 320, 0.35f, W::Triangle, 3}, {0, 0.4f, 0, 0, 0.12f, W::Noise, 6}}};  // door opens
    case 13:
      return {0.30f,
              {{0, 0.25f, 140, 70, 0.7f, W::Sine, 14}, {0, 0.05f, 0, 0, 0.3f, W::Noise, 50}}};  // door closes
    case 14:
      return {0.13f, {{0, 0.12f, 1850, 1850, 0.35f, W::Square, 4}}};  // scanner beep
    case 15:
      return {0.70f,
              {{0, 0.06f, 0, 0, 0.4f, W::Noise, 40},
               {0.05f, 0.6f, 2093, 2093, 0.35f, W::Sine, 5},
               {0.05f, 0.6f, 2637, 2637, 0.3f, W::Sine, 5}}};  // sale: ka-ching
    case 16:
      return {0.90f,
              {{0, 0.15f, 523, 523, 0.4f, W::Triangle, 4},
               {0.15f, 0.15f, 659, 659, 0.4f, W::Triangle, 4},
               {0.3f, 0.15f, 784, 784, 0.4f, W::Triangle, 4},
               {0.45f, 0.4f, 1047, 1047, 0.45f, W::Triangle, 3}}};  // level up
    case 17:
      return {0.15f, {{0, 0.14f, 587, 587, 0.4f, W::Sine, 20}}};
    case 18:
      return {0.15f, {{0, 0.14f, 698, 698, 0.4f, W::Sine, 20}}};
    case 19:
      return {
          0.35f,
          {{0, 0.25f, 0, 0, 0.3f, W::Noise, 6}, {0.25f, 0.08f, 400, 300, 0.5f, W::Square, 40}}};  // drawer
    case 20:
      return {
          0.30f,
          {{0, 0.28f, 3100, 3100, 0.3f, W::Sine, 12}, {0, 0.28f, 4350, 4350, 0.2f, W::Sine, 14}}};  // coin
    case 21:
      return {0.30f,
              {{0, 0.28f, 2700, 2700, 0.3f, W::Sine, 12},
               {0, 0.28f, 3900, 3900, 0.2f, W::Sine, 14}}};  // coin (other)
    case 22:
      return {
          0.25f,
          {{0, 0.22f, 0, 0, 0.35f, W::Noise, 10}, {0.08f, 0.1f, 0, 0, 0.25f, W::Noise, 25}}};  // bill rustle
    case 23:
      return {0.30f,
              {{0, 0.12f, 0, 0, 0.3f, W::Noise, 20},
               {0.1f, 0.18f, 350, 250, 0.4f, W::Sine, 15}}};  // cash handed over
    default: {
      // Numbers without a recipe share 40 pitches from 300 to 1743 Hz: 24 gives 1188 Hz, and so
      // does 64.
      const float f = 300.0f + 37.0f * static_cast<float>(std::abs(n) % 40);
      return {0.15f, {{0, 0.14f, f, f, 0.4f, W::Sine, 20}}};
    }
  }
}

float wave_at(Wave w, float phase, Noise& noise) {
  const float s = std::sin(phase);
  switch (w) {
    case Wave::Sine:
      return s;
    case Wave::Square:
      // The square peaks at 0.6 instead of 1, so a square tone with amp 0.4 reaches at most 0.24
      // in the mix.
      return s >= 0 ? 0.6f : -0.6f;
    case Wave::Triangle:
      // asin turns the sine into straight slopes between -pi/2 and pi/2, and the factor stretches
      // them to -1 to 1.
      return std::asin(s) * (2.0f / std::numbers::pi_v<float>);
    case Wave::Noise:
      return noise.next();
  }
  return 0;
}

void render(const Tone& t, std::vector<float>& mix, Noise& noise) {
  const int start = static_cast<int>(t.at * SoundSynth::kRate);
  const int count = static_cast<int>(t.len * SoundSynth::kRate);
  float phase = 0;
  // The second test drops samples past the end of the clip instead of writing outside the buffer.
  for (int i = 0; i < count && start + i < static_cast<int>(mix.size()); ++i) {
    const float time = static_cast<float>(i) / SoundSynth::kRate;
    const float f = t.f0 + (t.f1 - t.f0) * (time / t.len);
    // The phase is summed step by step because the frequency changes. Multiplying the current f by
    // the time would glide too far: from 220 to 160 Hz it would end sounding like 100 Hz.
    phase += 2.0f * std::numbers::pi_v<float> * f / SoundSynth::kRate;
    // The first sample is multiplied by 0, so a tone starts from silence without a click.
    const float attack = std::min(1.0f, time / 0.005f);
    const float release = std::min(1.0f, (t.len - time) / 0.01f);  // no click at the end
    // Added, not assigned, so that tones sounding at the same time mix.
    mix[static_cast<std::size_t>(start + i)] +=
        wave_at(t.wave, phase, noise) * t.amp * attack * release * std::exp(-t.decay * time);
  }
}

std::vector<std::int16_t> to_pcm(const std::vector<float>& mix) {
  std::vector<std::int16_t> out(mix.size());
  // Overlapping tones can sum to more than 1, and a value outside the 16-bit range must not reach
  // the cast, so it is clamped first. Full level becomes 30000, below the limit of 32767.
  for (std::size_t i = 0; i < mix.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::clamp(mix[i], -1.0f, 1.0f) * 30000.0f);
  return out;
}

}  // namespace

int SoundSynth::clip_number(std::string_view asset_name, std::string_view file) {
  for (std::string_view s :
       {file.substr(file.rfind('/') == std::string_view::npos ? 0 : file.rfind('/') + 1), asset_name}) {
    // Searches backwards for the last run of digits: in "sfx05.wav" end stops at 5 and begin at 3,
    // which gives "05" and the number 5.
    std::size_t end = s.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(s[end - 1]))) --end;
    if (end == 0) continue;
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(s[begin - 1]))) --begin;
    // Longer runs of digits are not taken as a clip number, which also keeps n far from overflow;
    // the asset name is tried next.
    if (end - begin > 4) continue;
    int n = 0;
    for (std::size_t i = begin; i < end; ++i) n = n * 10 + (s[i] - '0');
    return n;
  }
  return -1;
}

std::vector<std::int16_t> SoundSynth::effect(int number) {
  const Recipe r = recipe(number);
  std::vector<float> mix(static_cast<std::size_t>(r.length * kRate), 0.0f);
  Noise noise;
  // Each number starts the noise elsewhere, so two effects with the same noise tone do not get the
  // same samples. The tones of one effect draw from this one source in turn, so reordering them
  // can change the sound.
  noise.state += static_cast<std::uint32_t>(number) * 2654435761u;
  for (const Tone& t : r.tones) render(t, mix, noise);
  return to_pcm(mix);
}

std::vector<std::int16_t> SoundSynth::music() {
  // Four bars of soft chords over a bass, 8 s, that loop without a seam.
  const float bar = 2.0f;
  const float chords[4][3] = {
      {261.6f, 329.6f, 392.0f}, {220.0f, 261.6f, 329.6f}, {174.6f, 220.0f, 261.6f}, {196.0f, 246.9f, 293.7f}};
  const float bass[4] = {130.8f, 110.0f, 87.3f, 98.0f};
  // 8 s at 22050 Hz are 176400 samples. The last chord ends exactly there, faded out, and the
  // first starts from zero, which is what hides the seam.
  std::vector<float> mix(static_cast<std::size_t>(4 * bar * kRate), 0.0f);
  Noise noise;
  for (int b = 0; b < 4; ++b) {
    const float at = static_cast<float>(b) * bar;
    // At their highest the three chord notes, the bass and the arpeggio add up to 0.24 + 0.16 +
    // 0.04 = 0.44, so to_pcm() has nothing to clamp here.
    for (float f : chords[b]) render(Tone{at, bar, f, f, 0.08f, Wave::Triangle, 0.6f}, mix, noise);
    for (int beat = 0; beat < 4; ++beat)
      render(Tone{at + beat * 0.5f, 0.45f, bass[b], bass[b], 0.16f, Wave::Sine, 4.0f}, mix, noise);
    // A light arpeggio on top.
    for (int step = 0; step < 8; ++step)
      render(Tone{at + step * 0.25f, 0.22f, chords[b][step % 3] * 2.0f, chords[b][step % 3] * 2.0f, 0.04f,
                  Wave::Sine, 9.0f},
             mix, noise);
  }
  return to_pcm(mix);
}

std::string SoundSynth::wav(const std::vector<std::int16_t>& samples, int rate) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  // WAV numbers are little-endian; writing byte by byte keeps that order on any machine.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  out += "RIFF";
  // The size counts what follows this field: 36 more header bytes and the samples. 4410 samples
  // are 8820 data bytes, so 8856 is written and the whole image is 8864 bytes long.
  u32(36 + data_bytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per sample frame and bits per sample; all three follow from mono
  // 16-bit and must change together with the sample format.
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(data_bytes);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace frontend
