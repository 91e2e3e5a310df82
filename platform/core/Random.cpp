/*
 * Supplies random draws and identifiers from a current source that others install by pointer. With
 * none installed, a static fallback serves and keeps its position between calls. Scripted values
 * are used up before the engine is touched, so they do not advance the stream.
 */
#include "platform/core/Random.h"

#include <chrono>
#include <cstdio>

namespace plat {
namespace {
Random* g_random = nullptr;
GuidSource* g_guids = nullptr;
}  // namespace

Random& Random::current() {
  if (!g_random) {
    static Random fallback(12345);
    return fallback;
  }
  return *g_random;
}
// The pointer is not owned: it must outlive its use here, and null brings the fallback back.
void Random::set_current(Random* r) { g_random = r; }

int Random::range(int min, int max) {
  if (!forced_ints_.empty()) {
    const int v = forced_ints_.front();
    forced_ints_.pop_front();
    return v;
  }
  // An empty range returns without drawing, so the stream stays where it was.
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  const std::uint64_t r = static_cast<std::uint32_t>(engine_());
  // Scales 32 random bits to the span: for range(0, 6), a draw of 2^31 gives 3. The 64-bit
  // arithmetic keeps wide ranges from overflowing.
  return static_cast<int>(min + static_cast<std::int64_t>((r * span) >> 32));
}

float Random::value01() {
  if (!forced_floats_.empty()) {
    const float v = forced_floats_.front();
    forced_floats_.pop_front();
    return v;
  }
  // 24 random bits over 2^24 - 1 steps: both 0 and 1 can come out.
  const std::uint32_t r = static_cast<std::uint32_t>(engine_()) >> 8;
  return static_cast<float>(r) / 16777215.0f;
}

Random Random::clock_seeded() {
  // Tests the pointer itself, since current() would supply the fixed-seed fallback and the clock
  // would never be used.
  if (g_random) {
    // A 64-bit mix of (seed, count), so neighbouring seeds and counts give unrelated streams.
    std::uint64_t z = (static_cast<std::uint64_t>(g_random->seed_) << 32) | ++g_random->derived_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return Random(static_cast<std::uint32_t>(z ^ (z >> 32)));
  }
  const auto t = std::chrono::steady_clock::now().time_since_epoch().count();
  return Random(static_cast<std::uint32_t>(t ^ (t >> 32)));
}

GuidSource& GuidSource::current() {
  if (!g_guids) {
    static GuidSource fallback;
    return fallback;
  }
  return *g_guids;
}
void GuidSource::set_current(GuidSource* g) { g_guids = g; }

void GuidSource::use_random() {
  counter_mode_ = false;
  std::random_device rd;
  engine_.seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
  seeded_ = true;
}

std::string GuidSource::next() {
  std::uint64_t hi, lo;
  if (counter_mode_) {
    hi = 0x0000000000004000ULL;  // version 4 marker, rest zero
    // Counter 5 gives 00000000-0000-4000-8000-000000000005.
    lo = 0x8000000000000000ULL | (counter_++ & 0x0000FFFFFFFFFFFFULL);
  } else {
    if (!seeded_) use_random();
    hi = (engine_() & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
    // The top two bits become 10, the standard variant, so the fourth group starts with 8, 9, a or
    // b.
    lo = (engine_() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFULL));
  return std::string(buf, 36);
}

}  // namespace plat
