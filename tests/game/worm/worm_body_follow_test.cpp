/*
 * Drives a head through the scene and checks that the body's segments follow the path it took, not
 * a short cut to where it is now. Most tests start the body, move the head a step per frame with
 * Travel, and compare positions, tangents and the number of path knots with the known track.
 * Others cover the special moments: standing still, a cleared path, a path too short for the first
 * segment, and a head that is destroyed. The bend tests add a camera, because the end bones are
 * posed just for segments that are on screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/camera/scene_camera.hpp"
#include "engine/render/render_world.hpp"
#include "support/case_name.hpp"
#include "support/vector_expectations.hpp"
#include "worm_body_fixture.hpp"

namespace burrow {
namespace {

using test::DistanceToTrack;
using test::ExpectVecNear;
using test::Track;
using test::WormBodyTest;
using Handler = SkinnedSegmentController::Handler;

// The straight-line spacing the path search promises, with float noise on top.
constexpr float SPACING_TOLERANCE = 2e-3f;

// The vector must not be zero: normalizing it would give NaN, and the comparisons made with it
// would fail.
glm::vec3 Direction(const glm::vec3& v) {
  return glm::normalize(v);
}

// `from`, `to` and `step` are in the track's own parameter, not always in world units. On the
// circle they are radians: a step of 0.02 at radius 6 moves the head 0.12 units a frame.
struct TrackCase {
  const char* what;
  Track track;
  float from;
  float to;
  float step;  // per frame
  float segmentLength;
  float yOffset;
};

class WormBodyTrackTest : public WormBodyTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(WormBodyTrackTest, SegmentsLieOnTheHeadsTrackOneLengthApart) {
  const TrackCase& c = GetParam();
  body->_segmentLength = c.segmentLength;
  body->_yPositionOffset = c.yOffset;
  StartBody(12);
  test::WormBodyTest::Travel(c.track, c.from, c.to, c.step);

  // The body is lifted by the offset while the track is not, so the lift is added to the head here
  // and taken off the segments before they are compared with the track.
  const glm::vec3 raise(0.0f, c.yOffset, 0.0f);
  const std::vector<glm::vec3>& positions = body->Positions();
  ASSERT_EQ(positions.size(), 12u);
  // The first centre sits half a length behind the head, the others follow one length apart, and
  // the tail ends half a length after the last. With a length of 1.5 that is 0.75, then eleven
  // gaps of 1.5, then 0.75, or 18 in all.
  EXPECT_NEAR(glm::distance(head->position() + raise, positions[0]), c.segmentLength * 0.5f,
              SPACING_TOLERANCE);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    if (i > 0) {
      EXPECT_NEAR(glm::distance(positions[i - 1], positions[i]), c.segmentLength, SPACING_TOLERANCE);
    }
    EXPECT_LT(DistanceToTrack(positions[i] - raise, c.track, c.from, c.to), 0.02f);
    // Each segment faces toward the tail (the chord to the next one bends away from the tangent only as
    // much as the track curves).
    const glm::vec3 towardTail =
        i + 1 < positions.size() ? positions[i + 1] - positions[i] : body->TailPosition() - positions[i];
    // A limit of 0.95 allows about 18 degrees. On the circle of radius 6 a chord of 1.5 leaves the
    // tangent by about 7 degrees, so a segment facing the head or sideways fails while the curve
    // itself passes.
    EXPECT_GT(glm::dot(Direction(body->Tangents()[i]), Direction(towardTail)), 0.95f);
    const SkinnedSegmentController& segment = *body->VisualSegments()[i];
    ExpectVecNear(segment.transform().position(), positions[i], 1e-4f);
    EXPECT_GT(glm::dot(segment.transform().forward(), Direction(body->Tangents()[i])), 0.9999f);
  }
  EXPECT_NEAR(glm::distance(positions.back(), body->TailPosition()), c.segmentLength * 0.5f,
              SPACING_TOLERANCE);
  // Long travel fills the history and no further.
  EXPECT_EQ(body->Path().count(), 14u);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, WormBodyTrackTest,
    ::testing::Values(
        TrackCase{"winding", [](float x) { return glm::vec3(x, 0.0f, 3.0f * std::sin(0.3f * x)); }, 0.0f,
                  40.0f, 0.08f, 1.0f, 0.0f},
        TrackCase{"circling with long segments raised",
                  [](float a) { return glm::vec3(6.0f * std::cos(a), 0.0f, 6.0f * std::sin(a)); }, 0.0f, 9.0f,
                  0.02f, 1.5f, 0.3f},
        // Down below the sand and along under it: the body sinks where the head went down.
        TrackCase{"diving",
                  [](float z) {
                    // A smooth step from height 0 to -2 between z = 10 and z = 14, level at both
                    // ends. At z = 12, k is 0.5 and the height is -2 * 0.25 * 2 = -1.
                    const float k = std::clamp((z - 10.0f) / 4.0f, 0.0f, 1.0f);
                    return glm::vec3(0.0f, -2.0f * k * k * (3.0f - 2.0f * k), z);
                  },
                  0.0f, 18.0f, 0.1f, 1.0f, 0.0f}),
    test::NameFromWhat{});

TEST_F(WormBodyTest, ASharpTurnIsFollowedAlongTheOldTrackNotAcrossTheCorner) {
  StartBody(8);
  // Ten units north, then three east.
  const Track track = [](float s) {
    return s <= 10.0f ? glm::vec3(0.0f, 0.0f, s) : glm::vec3(s - 10.0f, 0.0f, 10.0f);
  };
  // The parameter is the distance travelled, so the head ends 3 past the corner. With segments of
  // length 1, indices 0 to 2 lie on the eastbound leg, index 3 is 3.5 back, near the corner, and
  // index 4 is 4.5 back, well onto the northbound leg.
  Travel(track, 0.0f, 13.0f, 0.1f);

  const std::vector<glm::vec3>& positions = body->Positions();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    EXPECT_LT(DistanceToTrack(positions[i], track, 0.0f, 13.0f), 0.1f);
  }
  // Past the corner's own knot the segments are back on the northbound leg.
  for (std::size_t i = 4; i < positions.size(); ++i) EXPECT_NEAR(positions[i].x, 0.0f, 0.02f);
}

TEST_F(WormBodyTest, StandingStillLeavesTheBodyAndTheTrackAsTheyAre) {
  StartBody(6);
  Travel([](float x) { return glm::vec3(x, 0.0f, std::sin(x)); }, 0.0f, 9.0f, 0.1f);
  // Taken as a copy, so the comparison is with the poses from before the idle frames.
  const std::vector<glm::vec3> positions = body->Positions();
  const std::size_t knots = body->Path().count();

  engine.Run(30, test::FRAME);
  EXPECT_EQ(body->Path().count(), knots);
  for (std::size_t i = 0; i < positions.size(); ++i) ExpectVecNear(body->Positions()[i], positions[i], 1e-6f);
}

TEST_F(WormBodyTest, RightAfterTheTrackIsClearedTheChainRunsStraightBehindTheHead) {
  // Expects a fresh track of two knots and unit segments in a line behind the head. For five
  // segments the centres are 0.5 to 4.5 back and the tail is 0.5 + 5 - 0.5 = 5 back. The tangents
  // point away from the head.
  const auto expectStraightBehind = [this](const glm::vec3& from, const glm::vec3& forward) {
    EXPECT_EQ(body->Path().count(), 2u);
    const std::vector<glm::vec3>& positions = body->Positions();
    for (std::size_t i = 0; i < positions.size(); ++i) {
      SCOPED_TRACE("segment " + std::to_string(i));
      ExpectVecNear(positions[i], from - forward * (0.5f + static_cast<float>(i)), 1e-4f);
      EXPECT_GT(glm::dot(Direction(body->Tangents()[i]), -forward), 0.9999f);
    }
    ExpectVecNear(body->TailPosition(), from - forward * (0.5f + static_cast<float>(positions.size()) - 0.5f),
                  1e-4f);
  };
  StartBody(5);
  // The head moves after StartBody, and the chain must line up with the pose it has in the first
  // frame, not with the one at the start.
  PlaceHead({2.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 0.0f});
  engine.Tick(test::FRAME);
  expectStraightBehind({2.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 0.0f});

  // A respawn: the worm is put somewhere else and its track forgotten.
  Travel([](float s) { return glm::vec3(2.0f + s, 0.0f, 3.0f + std::sin(s)); }, 0.0f, 12.0f, 0.1f);
  // The history is dropped before the frame that sees the new pose. Otherwise the jump would count
  // as travel, and the body would stretch back toward the old place.
  body->ResetPathHistory();
  const glm::vec3 forward = glm::normalize(glm::vec3(-1.0f, 0.0f, -1.0f));
  PlaceHead({-4.0f, 0.0f, 7.0f}, forward);
  engine.Tick(test::FRAME);
  expectStraightBehind({-4.0f, 0.0f, 7.0f}, forward);
}

TEST_F(WormBodyTest, OnATrackShorterThanHalfASegmentTheFirstSegmentKeepsItsPlaceBehindTheHead) {
  StartBody(3);
  PlaceHead({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  engine.Tick(test::FRAME);
  // Backing up along the stub leaves a track 0.2 long.
  PlaceHead({0.0f, 0.0f, -0.8f}, {0.0f, 0.0f, 1.0f});
  engine.Tick(test::FRAME);

  const std::vector<glm::vec3>& positions = body->Positions();
  // Half a segment is 0.5 but the track is just 0.2 long, so the first centre lies beyond its end:
  // -0.8 - 0.5 = -1.3. The others follow at steps of 1.
  ExpectVecNear(positions[0], {0.0f, 0.0f, -1.3f}, 1e-4f);
  ExpectVecNear(positions[1], {0.0f, 0.0f, -2.3f}, 1e-4f);
  ExpectVecNear(positions[2], {0.0f, 0.0f, -3.3f}, 1e-4f);
}

TEST_F(WormBodyTest, ABodyWhoseHeadIsGoneStaysWhereItWas) {
  StartBody(4);
  Travel([](float z) { return glm::vec3(0.0f, 0.0f, z); }, 0.0f, 6.0f, 0.1f);
  const std::vector<glm::vec3> positions = body->Positions();
  // The fixture's `head` pointer must not be used after this. The tolerance of 0 below means the
  // positions may not change at all.
  engine.scene().Destroy(head->gameObject());
  engine.Run(5, test::FRAME);
  for (std::size_t i = 0; i < positions.size(); ++i) ExpectVecNear(body->Positions()[i], positions[i], 0.0f);
}

// The bones of a segment on screen reach halfway to the neighbours; off screen they are left alone.
class WormBodyBendTest : public WormBodyTest {
 protected:
  void LookFrom(const glm::vec3& position, const glm::vec3& forward) {
    GameObject& eye = engine.scene().CreateGameObject("Camera");
    eye.transform().setPosition(position);
    // The up vector is the z axis because these cameras look straight up or down, where the y axis
    // would be parallel to the view and give no usable rotation.
    eye.transform().setRotation(Quaternion::LookRotation(forward, {0.0f, 0.0f, 1.0f}));
    sceneCamera = &eye.AddComponent<SceneCamera>();
    RenderWorld::Get(engine).setCamera(&sceneCamera->camera());
  }
  // Runs before the fixture's engine is destroyed, so the render world lets go of the camera while
  // it can still be reached and is not left pointing at a dead one.
  ~WormBodyBendTest() override { RenderWorld::Get(engine).setCamera(nullptr); }

  void TravelAnArc() {
    // 2.5 radians at radius 5 is 12.5 units, about twice the length of a body of six segments, so
    // the whole body lies on the arc.
    Travel([](float a) { return glm::vec3(5.0f * std::cos(a), 0.0f, 5.0f * std::sin(a)); }, 0.0f, 2.5f,
           0.02f);
  }

  SceneCamera* sceneCamera = nullptr;
};

TEST_F(WormBodyBendTest, SegmentsOnScreenBendTheirEndsHalfwayTowardTheNeighbours) {
  LookFrom({0.0f, 30.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
  // The body hangs under the player's object, wherever that stands: its poses are world poses.
  Transform& player = engine.scene().CreateGameObject("Player").transform();
  // The parent is moved, turned and scaled on purpose: a pose written as local instead of world
  // would land somewhere else and fail the comparisons below.
  player.setPosition({3.0f, 1.0f, -2.0f});
  player.setRotation(Quaternion::Euler(0.0f, 40.0f, 0.0f));
  player.setLocalScale(glm::vec3(1.5f));
  body->transform().SetParent(&player, false);
  StartBody(6);
  TravelAnArc();

  const std::vector<glm::vec3>& positions = body->Positions();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    const SkinnedSegmentController& segment = *body->VisualSegments()[i];
    ASSERT_TRUE(segment.IsVisible());
    ExpectVecNear(segment.transform().position(), positions[i], 1e-4f);
    EXPECT_GT(glm::dot(segment.transform().forward(), Direction(body->Tangents()[i])), 0.9999f);
    // Segments face the tail, so the back bone is the one on the head's side. The first segment
    // has the head as its neighbour there, and the last has the tail point at its front.
    const glm::vec3 previous = i == 0 ? head->position() : positions[i - 1];
    const glm::vec3 next = i + 1 < positions.size() ? positions[i + 1] : body->TailPosition();
    ExpectVecNear(segment.SelectTransform(Handler::Back)->position(), (positions[i] + previous) * 0.5f,
                  1e-4f);
    ExpectVecNear(segment.SelectTransform(Handler::Front)->position(), (positions[i] + next) * 0.5f, 1e-4f);
    ExpectVecNear(segment.Middle()->localPosition(), glm::vec3(0.0f), 0.0f);
    // The end bones turn half way toward the neighbour's direction along the curve.
    const glm::vec3 own = segment.transform().forward();
    const glm::vec3 nextDirection = Direction(i + 1 < positions.size() ? body->Tangents()[i + 1] : own);
    const glm::vec3 frontForward = segment.SelectTransform(Handler::Front)->forward();
    // Equal dot products with both directions mean the bone makes the same angle with each, which
    // is the half way turn. The last segment has no next one and uses its own direction for both.
    EXPECT_NEAR(glm::dot(frontForward, own), glm::dot(frontForward, nextDirection), 1e-3f);
  }
}

TEST_F(WormBodyBendTest, SegmentsOffScreenOnlyTakeTheirOwnPose) {
  LookFrom({0.0f, 30.0f, 0.0f}, {0.0f, 1.0f, 0.0f});  // at the sky
  StartBody(6);
  TravelAnArc();

  for (std::size_t i = 0; i < body->VisualSegments().size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    const SkinnedSegmentController& segment = *body->VisualSegments()[i];
    EXPECT_FALSE(segment.IsVisible());
    ExpectVecNear(segment.transform().position(), body->Positions()[i], 1e-4f);
    // A tolerance of 0 against the prefab's offsets shows the bones were not written at all,
    // although the segment's own pose above was still updated.
    ExpectVecNear(segment.SelectTransform(Handler::Back)->localPosition(), {0.0f, 0.0f, -test::BONE_OFFSET},
                  0.0f);
    ExpectVecNear(segment.SelectTransform(Handler::Front)->localPosition(), {0.0f, 0.0f, test::BONE_OFFSET},
                  0.0f);
  }
}

}  // namespace
}  // namespace burrow
