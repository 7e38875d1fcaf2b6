/*
 * Checks the random generator from its raw 32-bit output up to ranges, points and directions.
 * Exact comparisons pin the sequence and show that a seed reproduces it; the statistical tests
 * draw many values from a fixed seed and compare counts or means with what an even spread gives.
 * Because the seeds are fixed, a statistical test gives the same result on each run, and changing
 * how many raw numbers a draw uses changes the values that follow it.
 */
#include "engine/random/random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace burrow {
namespace {

TEST(RandomTest, MatchesThePcg32ReferenceSequence) {
  // pcg32-demo, pcg32_srandom_r(42, 54): pins the generator so seeds mean the same everywhere.
  Random random(42, 54);
  // These are raw outputs, so a change to the seeding, the stream or the output step shows here
  // before it shows in any derived draw.
  const std::array<std::uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (const auto value : expected) EXPECT_EQ(random.NextUInt32(), value);
}

// One draw of every kind, so sequences can be compared as a whole.
std::vector<float> DrawMix(Random& random) {
  // The order of the draws matters: all of them advance the same generator, so a kind that used
  // one raw number more would shift everything after it.
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(random.Value01());
    out.push_back(random.Range(-3.0f, 7.0f));
    out.push_back(static_cast<float>(random.Range(0, 360)));
    out.push_back(static_cast<float>(random.RangeInclusive(-5, 5)));
    const glm::vec2 c = random.InsideUnitCircle();
    const glm::vec3 s = random.InsideUnitSphere();
    const glm::vec3 o = random.OnUnitSphere();
    out.insert(out.end(), {c.x, c.y, s.x, s.y, s.z, o.x, o.y, o.z});
  }
  return out;
}

TEST(RandomTest, ASeedReproducesEveryDraw) {
  Random a(12345);
  Random b(12345);
  // Exact float equality is right here, since both sides go through the same steps from the same
  // state.
  EXPECT_EQ(DrawMix(a), DrawMix(b));

  Random c(12346);
  Random d(12345);
  EXPECT_NE(DrawMix(c), DrawMix(d));

  // Reseeding restarts the sequence.
  Random e(777);
  const auto first = DrawMix(e);
  // Generator e has already made a full mix of draws, so equality shows that Seed leaves nothing
  // of the old position behind.
  e.Seed(777);
  EXPECT_EQ(DrawMix(e), first);

  // Another stream of the same seed is another sequence.
  Random f(777, 1);
  EXPECT_NE(DrawMix(f), first);
}

TEST(RandomTest, DefaultIsOneSharedSeedableInstance) {
  Random::Default().Seed(99);
  const auto first = DrawMix(Random::Default());
  Random::Default().Seed(99);
  EXPECT_EQ(DrawMix(Random::Default()), first);
  // Comparing addresses shows that callers share one object and not equal copies, so a draw
  // anywhere moves the sequence for everybody.
  EXPECT_EQ(&Random::Default(), &Random::Default());
}

// The arguments as passed, and the lowest and highest value that may come out, both included. They
// are kept apart because the arguments may be swapped: {3, -2} has to give -2 to 3.
struct IntRangeCase {
  int min;
  int max;
  int expectedLow;
  int expectedHigh;
};

TEST(RandomTest, InclusiveIntRangesHitBothEndsAndNothingOutside) {
  // The cases at INT_MAX and INT_MIN catch arithmetic that steps past an end, such as max + 1.
  const std::vector<IntRangeCase> cases = {
      {0, 3, 0, 3},
      {-5, 5, -5, 5},
      {7, 7, 7, 7},
      {3, -2, -2, 3},
      {INT_MAX - 2, INT_MAX, INT_MAX - 2, INT_MAX},
      {INT_MIN, INT_MIN + 1, INT_MIN, INT_MIN + 1},
  };
  Random random(5);
  for (const auto& c : cases) {
    bool sawLow = false;
    bool sawHigh = false;
    // The widest case has 11 values, so 2000 draws are ample to meet both ends.
    for (int i = 0; i < 2000; ++i) {
      const int value = random.RangeInclusive(c.min, c.max);
      ASSERT_GE(value, c.expectedLow) << c.min << ".." << c.max;
      ASSERT_LE(value, c.expectedHigh) << c.min << ".." << c.max;
      sawLow |= value == c.expectedLow;
      sawHigh |= value == c.expectedHigh;
    }
    EXPECT_TRUE(sawLow && sawHigh) << c.min << ".." << c.max;
  }
  // The full int range neither crashes nor sticks to one half.
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 100; ++i) {
    // This range holds 2^32 values, a count that wraps to 0 in 32 bits, so it cannot be handled
    // like a narrower range.
    const int value = random.RangeInclusive(INT_MIN, INT_MAX);
    sawNegative |= value < 0;
    sawPositive |= value > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, IntRangeExcludesItsMax) {
  // The second argument is the excluded one even when swapped, so Range(5, 1) gives 2 to 5. Equal
  // ends leave nothing to exclude and return that value.
  const std::vector<IntRangeCase> cases = {
      {0, 360, 0, 359}, {-3, 2, -3, 1}, {4, 4, 4, 4}, {5, 1, 2, 5},  // swapped: (1, 5]
  };
  Random random(6);
  for (const auto& c : cases) {
    bool sawLow = false;
    bool sawHigh = false;
    // More draws than in the inclusive test because 360 values are in play: one given end is
    // missed with a chance of about one in a million, where 2000 draws would miss it about once in
    // 260.
    for (int i = 0; i < 5000; ++i) {
      const int value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.expectedLow) << c.min << ", " << c.max;
      ASSERT_LE(value, c.expectedHigh) << c.min << ", " << c.max;
      sawLow |= value == c.expectedLow;
      sawHigh |= value == c.expectedHigh;
    }
    EXPECT_TRUE(sawLow && sawHigh) << c.min << ", " << c.max;
  }
}

TEST(RandomTest, IntDrawsAreEvenlySpread) {
  Random random(7);
  std::array<int, 10> counts{};
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(random.RangeInclusive(0, 9))];
  // Each digit is expected 10000 times, give or take 1000. Chance alone moves a count by about 95,
  // so only a real bias fails.
  for (const int count : counts) EXPECT_NEAR(count, draws / 10, draws / 100);
}

TEST(RandomTest, FloatRangesAreClosedAndSpread) {
  Random random(8);
  // The start values are the wrong way round on purpose, so that the first draws replace them.
  float lowest = 1;
  float highest = 0;
  double sum = 0;
  const int draws = 200000;
  for (int i = 0; i < draws; ++i) {
    const float value = random.Value01();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    sum += value;
  }
  // About 20 of the 200000 draws should fall below 1e-4, and as many above 1 - 1e-4.
  EXPECT_LT(lowest, 1e-4f);
  EXPECT_GT(highest, 1 - 1e-4f);
  EXPECT_NEAR(sum / draws, 0.5, 0.005);

  for (int i = 0; i < 10000; ++i) {
    const float value = random.Range(2.5f, 4.0f);
    ASSERT_GE(value, 2.5f);
    ASSERT_LE(value, 4.0f);
    const float swapped = random.Range(1.0f, -1.0f);
    ASSERT_GE(swapped, -1.0f);
    ASSERT_LE(swapped, 1.0f);
  }
  EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, PointsFillTheUnitDiscAndBallEvenly) {
  Random random(9);
  const int draws = 50000;
  int discInner = 0;
  int ballInner = 0;
  glm::vec3 sphereMean{0, 0, 0};
  for (int i = 0; i < draws; ++i) {
    const glm::vec2 c = random.InsideUnitCircle();
    const float circleLength = std::sqrt(c.x * c.x + c.y * c.y);
    ASSERT_LE(circleLength, 1.0f);
    // The comparison adds 1 or 0, which makes this a count of points in the inner half radius.
    discInner += circleLength <= 0.5f;

    const glm::vec3 s = random.InsideUnitSphere();
    const float ballLength = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
    ASSERT_LE(ballLength, 1.0f);
    ballInner += ballLength <= 0.5f;

    const glm::vec3 o = random.OnUnitSphere();
    ASSERT_NEAR(std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z), 1.0f, 1e-5f);
    sphereMean += o;
  }
  // Uniform area and volume: a quarter of the disc and an eighth of the ball lie within radius 0.5.
  EXPECT_NEAR(static_cast<double>(discInner) / draws, 0.25, 0.01);
  // Drawing the radius evenly would put half of the points within 0.5; an even volume gives 0.5
  // cubed, 0.125.
  EXPECT_NEAR(static_cast<double>(ballInner) / draws, 0.125, 0.01);
  sphereMean /= static_cast<float>(draws);
  // Even directions cancel out: the mean of 50000 has a length of about 0.0045, while a lean to
  // one side would push it over the limit.
  EXPECT_LT(
      std::sqrt(sphereMean.x * sphereMean.x + sphereMean.y * sphereMean.y + sphereMean.z * sphereMean.z),
      0.02f);
}

}  // namespace
}  // namespace burrow
