// The random stream and identifiers: the same seed gives the same draws everywhere, ranges map
// with our own arithmetic, identifiers have the 36-character lower-case form.
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "tests/core/CoreFixture.h"

namespace coretest {
namespace {

// Pins the seeded generator to exact values, compares equally seeded generators with each other,
// and checks range limits and identifier shape. Draws from one generator share a single stream, so
// the order of calls is part of what several tests expect. The clock-seeded test builds a
// plat::Engine first, because those generators depend on the seed of the current run.
TEST(RandomStream, SeededDrawsAreTheSameOnEveryPlatform) {
  // Fixed values: a change here changes every seeded test and replay of the game.
  plat::Random r(42);
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i) ints.push_back(r.range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{37, 79, 95, 18, 73, 77, 59, 59}));
  std::vector<float> floats;
  for (int i = 0; i < 4; ++i) floats.push_back(r.value01());
  EXPECT_EQ(floats, (std::vector<float>{0.15601863f, 0.445832759f, 0.15599449f, 0.0999748781f}));
  // Holds only as the thirteenth draw, after the eight ranges and four floats above; an extra draw
  // before it would shift the stream.
  EXPECT_EQ(r.range(-1000000, 1000000), -883833);

  plat::Random a(7), b(7);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(1, 11), b.range(1, 11));
  a.seed(9);
  b.seed(9);
  EXPECT_EQ(a.value01(), b.value01());
}

TEST(RandomStream, RangesAreHalfOpenAndTheEmptyRangeGivesItsMinimum) {
  struct Case {
    int min, max;
  };
  // The full int range spans 4294967295, which does not fit an int. The last case may give only
  // INT_MAX - 2 and INT_MAX - 1, since the maximum is excluded.
  const Case cases[] = {{2, 5}, {0, 1}, {-3, 3}, {7, 9}, {INT_MIN, INT_MAX}, {INT_MAX - 2, INT_MAX}};
  plat::Random r(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = r.range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    // Widened before subtracting, as INT_MAX - INT_MIN would overflow int. Only small spans, such
    // as 6 for -3..3, must be fully covered by 2000 draws.
    const long long span = static_cast<long long>(c.max) - c.min;
    if (span <= 10) {
      EXPECT_EQ(static_cast<long long>(seen.size()), span) << "every value comes out";
    }
  }
  EXPECT_EQ(r.range(4, 4), 4);
  EXPECT_EQ(r.range(5, 2), 5);
  // Starting the wrong way round lets the first draw replace both bounds.
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.value01();
    ASSERT_GE(v, 0.0f);
    // One itself is accepted here, unlike the excluded maximum of the integer ranges.
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
}

TEST(RandomStream, TestsCanScriptSingleDraws) {
  plat::Random r(1), same(1);
  r.force_next_int(20);
  r.force_next_float(0.75f);
  EXPECT_EQ(r.range(20, 23), 20);
  EXPECT_EQ(r.value01(), 0.75f);
  EXPECT_EQ(r.range(0, 1000), same.range(0, 1000)) << "scripted draws do not use up the stream";
}

TEST(RandomStream, ClockSeededGeneratorsFollowTheRunsSeed) {
  // A run with the same seed makes the same "clock-seeded" generators, one after another, and making
  // them draws nothing from the run's own stream.
  auto draws = [](std::uint32_t seed) {
    plat::Engine run;
    run.random().seed(seed);
    std::vector<std::uint32_t> out;
    // Indexes 0 to 2 hold first draws of three new generators; index 3, pushed below, comes from
    // the run's own stream.
    for (int i = 0; i < 3; ++i) out.push_back(plat::Random::clock_seeded().next_u32());
    out.push_back(run.random().next_u32());
    return out;
  };
  const auto a = draws(5), b = draws(5), c = draws(6);
  EXPECT_EQ(a, b);
  EXPECT_NE(a[0], a[1]) << "each generator of a run is a new one";
  EXPECT_NE(a[0], c[0]) << "another seed, other generators";
  EXPECT_EQ(a[3], plat::Random(5).next_u32()) << "the run's stream is untouched";

  plat::Engine run;
  run.random().seed(5);
  const std::uint32_t first = plat::Random::clock_seeded().next_u32();
  run.random().seed(5);
  EXPECT_EQ(plat::Random::clock_seeded().next_u32(), first) << "seeding starts the count again";
}

bool guid_form(const std::string& g) {
  if (g.size() != 36) return false;
  for (std::size_t i = 0; i < g.size(); ++i) {
    const char c = g[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

TEST(Guids, CountedInTestsRandomInPlay) {
  plat::GuidSource g;
  g.use_counter();
  EXPECT_EQ(g.next(), "00000000-0000-4000-8000-000000000001");
  EXPECT_EQ(g.next(), "00000000-0000-4000-8000-000000000002");
  g.use_random();
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string s = g.next();
    ASSERT_TRUE(guid_form(s)) << s;
    // Index 14 opens the third group, where a random UUID carries its version digit, 4.
    EXPECT_EQ(s[14], '4');
    seen.insert(s);
  }
  EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace coretest
