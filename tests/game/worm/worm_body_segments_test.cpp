/*
 * Starts worm bodies on a test scene, advances the engine and checks the segments that result,
 * along with their bone scales, the recorded counts and the logged messages. Fields such as the
 * template or the segment length are set before StartBody, and a LogCapture is created before it
 * too, so that messages from the start are caught. The parameterised tests draw their inputs from
 * case tables, while the others change the count of a running body or ask for far too many
 * segments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "support/case_name.hpp"
#include "worm_body_fixture.hpp"

namespace burrow {
namespace {

using test::WormBodyTest;
using Handler = SkinnedSegmentController::Handler;

struct BoneScales {
  float back;
  float middle;
  float front;
};

struct ScaleCase {
  const char* what;
  int32_t requested;
  std::vector<BoneScales> expected;  // from the head
};

// The taper loses 0.15 per segment, 1 to 0.85 to 0.7, and a middle bone is the mean of its
// segment's ends: (1 + 0.85) / 2 = 0.925. Two ends break the pattern without moving their middles:
// the first back is 0.5 instead of 1, and the last front is 0 instead of 0.55, while its middle
// stays (0.7 + 0.55) / 2 = 0.625.
const std::vector<BoneScales> THREE_SEGMENTS{
    {0.5f, 0.925f, 0.85f}, {0.85f, 0.775f, 0.7f}, {0.7f, 0.625f, 0.0f}};

class WormBodyScaleTest : public WormBodyTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(WormBodyScaleTest, BuildsTheCountAndTapersTheBonesTowardThePointedTail) {
  const ScaleCase& c = GetParam();
  // The multiplier belongs on the segment's own transform; the bone scales expected below do not
  // contain it.
  body->_segmentSizeMultiplier = 0.8f;
  StartBody(c.requested);
  engine.Tick(test::FRAME);

  // Taken from the expected table, not from the request, because requests below three still build
  // three segments.
  const auto count = static_cast<int32_t>(c.expected.size());
  EXPECT_EQ(body->SegmentsCount(), count);
  EXPECT_EQ(SegmentObjectCount(), count);
  EXPECT_EQ(body->Positions().size(), c.expected.size());
  EXPECT_EQ(body->Tangents().size(), c.expected.size());
  EXPECT_EQ(body->PathHistoryLength(), count + 2);
  // A single entry: the count is announced once, and with the number built, so a request of -4
  // records 3.
  EXPECT_EQ(recorder.counts, std::vector<int32_t>{count});
  ASSERT_EQ(body->VisualSegments().size(), c.expected.size());
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    const SkinnedSegmentController* segment = body->VisualSegments()[i].Get();
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->transform().localScale(), glm::vec3(0.8f));
    const auto expectUniform = [&](Handler handler, float scale) {
      const glm::vec3 s = segment->SelectTransform(handler)->localScale();
      // Only x is compared with a tolerance; y and z must equal it exactly, which proves the scale
      // uniform.
      EXPECT_NEAR(s.x, scale, 1e-5f);
      EXPECT_EQ(s.x, s.y);
      EXPECT_EQ(s.x, s.z);
    };
    expectUniform(Handler::Back, c.expected[i].back);
    expectUniform(Handler::Middle, c.expected[i].middle);
    expectUniform(Handler::Front, c.expected[i].front);
  }
}

// Zero, one, two and a negative count all end at the minimum of three. With five, the taper still
// covers just the last three segments, and the full-size ones are added near the head.
INSTANTIATE_TEST_SUITE_P(Counts, WormBodyScaleTest,
                         ::testing::Values(ScaleCase{"none asked", 0, THREE_SEGMENTS},
                                           ScaleCase{"one asked", 1, THREE_SEGMENTS},
                                           ScaleCase{"two asked", 2, THREE_SEGMENTS},
                                           ScaleCase{"below zero", -4, THREE_SEGMENTS},
                                           ScaleCase{"five",
                                                     5,
                                                     {{0.5f, 1.0f, 1.0f},
                                                      {1.0f, 1.0f, 1.0f},
                                                      {1.0f, 0.925f, 0.85f},
                                                      {0.85f, 0.775f, 0.7f},
                                                      {0.7f, 0.625f, 0.0f}}}),
                         test::NameFromWhat{});

TEST_F(WormBodyTest, ChangingTheCountWorksAtTheTailAndKeepsTheSegmentsNearTheHead) {
  StartBody(5);
  engine.Tick(test::FRAME);
  // A copy, so the references to the removed segments can still be tested after the body's own
  // list has shrunk.
  const std::vector<Ref<SkinnedSegmentController>> before = body->VisualSegments();

  body->ModifySegmentCount(3);
  engine.Tick(test::FRAME);
  EXPECT_EQ(SegmentObjectCount(), 3);
  EXPECT_FALSE(before[3]);
  EXPECT_FALSE(before[4]);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(body->VisualSegments()[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]);
  // The new last segment is now the pointed tail.
  EXPECT_EQ(body->VisualSegments()[2]->SelectTransform(Handler::Front)->localScale(), glm::vec3(0.0f));

  body->ModifySegmentCount(7);
  engine.Tick(test::FRAME);
  EXPECT_EQ(SegmentObjectCount(), 7);
  EXPECT_EQ(body->VisualSegments()[0], before[0]);
  EXPECT_EQ(body->VisualSegments()[2], before[2]);
  // Segment 2 was the pointed tail of three. Among seven the taper covers indices 4 to 6, so its
  // front must return from 0 to full size.
  EXPECT_EQ(body->VisualSegments()[2]->SelectTransform(Handler::Front)->localScale(), glm::vec3(1.0f));
  // Two entries more than the segments: 7 + 2.
  EXPECT_EQ(body->PathHistoryLength(), 9);
  EXPECT_EQ(recorder.counts, (std::vector<int32_t>{5, 3, 7}));
}

TEST_F(WormBodyTest, AnAbsurdCountIsWarnedAndCappedInsteadOfFillingTheMemory) {
  LogCapture log;
  // Still fits in int32_t, so the cap is tested on the value itself and not on an overflowed one.
  StartBody(2'000'000'000);
  engine.Tick(test::FRAME);
  EXPECT_EQ(body->SegmentsCount(), WormBodyController::MAX_SEGMENTS_COUNT);
  EXPECT_EQ(SegmentObjectCount(), WormBodyController::MAX_SEGMENTS_COUNT);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "2000000000 segments asked, more than 200; using 200"));
}

struct TemplateCase {
  const char* what;
  const char* address;
  // Text the logged error must contain.
  const char* problem;
};

class WormBodyTemplateTest : public WormBodyTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(WormBodyTemplateTest, WithoutAUsableTemplateTheBodyIsReportedOnceAndStaysInert) {
  const TemplateCase& c = GetParam();
  // A known prefab whose object has no SkinnedSegmentController, needed by the last case.
  Assets::Get(engine).RegisterPrefab(
      "Test/Plain", [](Scene& scene) -> GameObject& { return scene.CreateGameObject("Plain"); });
  body->_segmentTemplate = c.address;
  LogCapture log;
  StartBody(6);
  // Changing the count and moving the head after the failed start must neither add a second error
  // nor bring segments to life.
  body->ModifySegmentCount(8);
  Travel([](float s) { return glm::vec3(0.0f, 0.0f, s); }, 0.0f, 5.0f, 0.1f);

  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "WormBodyController on 'Body'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'_segmentTemplate'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, c.problem));
  EXPECT_EQ(body->SegmentsCount(), 0);
  EXPECT_TRUE(body->VisualSegments().empty());
  EXPECT_EQ(SegmentObjectCount(), 0);
  EXPECT_TRUE(body->Path().empty());
  EXPECT_EQ(engine.scene().Find("Plain"), nullptr);  // a wrong build is not left lying in the scene
  // Not even a count of zero is announced.
  EXPECT_TRUE(recorder.counts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Templates, WormBodyTemplateTest,
    ::testing::Values(TemplateCase{"not set", "", "no segment template"},
                      TemplateCase{"unknown address", "Nowhere/Segment",
                                   "'Nowhere/Segment' in '_segmentTemplate' is not a known prefab"},
                      TemplateCase{"builds no segment", "Test/Plain", "builds no SkinnedSegmentController"}),
    test::NameFromWhat{});

struct LengthCase {
  const char* what;
  float length;
};

class WormBodyLengthTest : public WormBodyTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(WormBodyLengthTest, ASegmentLengthNotAboveZeroIsWarnedAndTakenAsOne) {
  body->_segmentLength = GetParam().length;
  LogCapture log;
  StartBody(4);
  // On a straight line the direct distance between neighbours equals the distance along the path.
  // Eight units are more than the 0.5 + 3 * 1 = 3.5 from the head to the last of four positions.
  Travel([](float s) { return glm::vec3(s, 0.0f, 0.0f); }, 0.0f, 8.0f, 0.1f);

  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "WormBodyController on 'Body': _segmentLength"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "using 1"));
  // The field itself is corrected, so later reads see 1 as well.
  EXPECT_EQ(body->_segmentLength, 1.0f);
  const std::vector<glm::vec3>& positions = body->Positions();
  EXPECT_NEAR(glm::distance(head->position(), positions[0]), 0.5f, 2e-3f);
  for (std::size_t i = 1; i < positions.size(); ++i) {
    EXPECT_NEAR(glm::distance(positions[i - 1], positions[i]), 1.0f, 2e-3f);
  }
}

// NaN compares false with everything, so a plain "length <= 0" check would let it through.
INSTANTIATE_TEST_SUITE_P(Lengths, WormBodyLengthTest,
                         ::testing::Values(LengthCase{"zero", 0.0f}, LengthCase{"negative", -2.0f},
                                           LengthCase{"not a number",
                                                      std::numeric_limits<float>::quiet_NaN()}),
                         test::NameFromWhat{});

}  // namespace
}  // namespace burrow
