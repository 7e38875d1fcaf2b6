/*
 * Checks the DO* shortcuts that tween a Transform: moves, scales, rotations, jumps, punches and
 * shakes, and how they end. Each test makes tweens on objects of an engine's scene, ticks to a
 * known time and compares the transform with values worked out by hand. Many set a linear ease,
 * because the default one would bend the midpoints. The shake test goes through a helper that
 * records the path frame by frame, and the last test leaves the engine out.
 */
#include <algorithm>
#include <vector>

#include "engine/log/log_capture.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/random/random.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "support/vector_expectations.hpp"
#include "tween_fixture.hpp"

namespace burrow {
namespace {

using test::kStep;
using test::TweenTest;

using test::ExpectVecNear;

class TransformTweenTest : public TweenTest {
 protected:
  // The base fixture's engine is constructed before these members, so they can refer into its
  // scene. They stay valid as long as a test does not destroy this object.
  GameObject& object = engine.scene().CreateGameObject("mover");
  Transform& transform = object.transform();
};

TEST_F(TransformTweenTest, MovesInWorldOrLocalSpace) {
  Transform& parent = engine.scene().CreateGameObject("parent").transform();
  parent.setLocalPosition({10, 0, 0});
  parent.setLocalScale({2, 2, 2});
  // With false the local position stays 0, which puts the child at world x 10.
  transform.SetParent(&parent, false);
  Transform& local = engine.scene().CreateGameObject("local", &parent).transform();
  DOMove(transform, {14, 0, 0}, 1.0f).SetEase(Ease::Linear);
  DOLocalMove(local, {0, 0, 4}, 1.0f).SetEase(Ease::Linear);
  engine.Run(2, kStep);
  // Half way from 10 to 14 is world x 12; under a parent at 10 with scale 2 that is local x (12 -
  // 10) / 2 = 1. The local move reads the other way: local z 2 becomes world z 4.
  ExpectVecNear(transform.position(), {12, 0, 0}, 1e-5f);
  ExpectVecNear(transform.localPosition(), {1, 0, 0}, 1e-5f);
  ExpectVecNear(local.localPosition(), {0, 0, 2}, 1e-5f);
  ExpectVecNear(local.position(), {10, 0, 4}, 1e-5f);
}

TEST_F(TransformTweenTest, PerAxisMovesLeaveTheOtherAxesFree) {
  DOLocalMoveY(transform, 4.0f, 1.0f).SetEase(Ease::Linear);
  DOMoveZ(transform, -2.0f, 1.0f).SetEase(Ease::Linear);
  for (int i = 1; i <= 4; ++i) {
    // The push lands between ticks, so a tween that wrote the whole vector would put x back to its
    // own value. Four pushes of 1 must survive as x 4.
    transform.setLocalPosition(transform.localPosition() + glm::vec3(1, 0, 0));  // something else pushes x
    engine.Tick(kStep);
  }
  ExpectVecNear(transform.localPosition(), {4, 4, -2}, 1e-5f);
}

TEST_F(TransformTweenTest, ScalesUniformlyOrPerAxis) {
  DOScale(transform, 3.0f, 1.0f).SetEase(Ease::Linear);
  engine.Run(2, kStep);
  ExpectVecNear(transform.localScale(), {2, 2, 2}, 1e-5f);
  // Made while the uniform scale still has 0.5 s to run, so both end in the same frame. The later
  // tween's value is the one that remains.
  DOScale(transform, glm::vec3(1, 0, 5), 0.5f);
  engine.Run(6, kStep);
  ExpectVecNear(transform.localScale(), {1, 0, 5}, 1e-5f);
}

TEST_F(TransformTweenTest, RotationsTakeTheShortWayOrTurnBeyond360) {
  Transform& spinner = engine.scene().CreateGameObject("spinner").transform();
  Transform& slerped = engine.scene().CreateGameObject("slerped").transform();
  transform.setLocalRotation(Quaternion::Euler(0, 350, 0));
  // From 350 to 10 the short way is 20 degrees forwards: 355 after a quarter and 0 at half time.
  // The plain difference of -340 would give 265 after a quarter.
  DOLocalRotate(transform, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  // FastBeyond360 keeps the full 720 degrees: 180 after a quarter second and a whole turn, equal
  // to no rotation, at half time.
  DOLocalRotate(spinner, {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  DOLocalRotateQuaternion(slerped, Quaternion::Euler(0, 90, 0), 1.0f).SetEase(Ease::Linear);
  engine.Tick(kStep);
  EXPECT_TRUE(Quaternion::Approximately(transform.localRotation(), Quaternion::Euler(0, 355, 0)));
  EXPECT_TRUE(Quaternion::Approximately(spinner.localRotation(), Quaternion::Euler(0, 180, 0)));
  EXPECT_TRUE(Quaternion::Approximately(slerped.localRotation(), Quaternion::Euler(0, 22.5f, 0)));
  engine.Tick(kStep);
  EXPECT_TRUE(Quaternion::Approximately(transform.localRotation(), Quaternion::Identity));
  EXPECT_TRUE(Quaternion::Approximately(spinner.localRotation(), Quaternion::Identity));
  engine.Run(2, kStep);
  EXPECT_TRUE(Quaternion::Approximately(transform.localRotation(), Quaternion::Euler(0, 10, 0)));
  EXPECT_TRUE(Quaternion::Approximately(slerped.localRotation(), Quaternion::Euler(0, 90, 0)));
}

TEST_F(TransformTweenTest, JumpsArcOverTheWayAndLandOnTheEnd) {
  struct Case {
    int jumps;
    std::vector<float> heights;  // after each quarter second of a 1 s jump from y 0 to y 2, power 3
  };
  // y = 2 * outQuad(u) + 3 * outQuad(leg position), legs alternating up and down.
  const Case cases[] = {
      {1, {0.875f + 3.0f * 0.75f, 1.5f + 3.0f, 1.875f + 3.0f * 0.75f, 2.0f}},
      {2, {0.875f + 3.0f, 1.5f, 1.875f + 3.0f, 2.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jumps);
    transform.setLocalPosition({0, 0, 0});
    const Tween t = DOJump(transform, {4, 2, 0}, 3.0f, c.jumps, 1.0f).SetEase(Ease::Linear);
    for (size_t i = 0; i < c.heights.size(); ++i) {
      engine.Tick(kStep);
      // The linear ease carries x evenly over its 4 units, 1 per tick.
      EXPECT_NEAR(transform.position().x, static_cast<float>(i + 1), 1e-5f);
      EXPECT_NEAR(transform.position().y, c.heights[i], 1e-5f);
    }
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TransformTweenTest, PunchesSpringBackExactlyToTheStart) {
  // No vibration: out in the first third, home in the remaining two thirds.
  DOPunchScale(transform, glm::vec3(0.5f), 0.75f, 0, 1.0f).SetEase(Ease::Linear);
  // The 0.75 s punch peaks at 0.25 s with 1 + 0.5, is half way home at 0.5 s with 1.25, and rests
  // on 1 at the end.
  engine.Tick(kStep);
  ExpectVecNear(transform.localScale(), glm::vec3(1.5f), 1e-5f);
  engine.Tick(kStep);
  ExpectVecNear(transform.localScale(), glm::vec3(1.25f), 1e-5f);
  engine.Tick(kStep);
  ExpectVecNear(transform.localScale(), glm::vec3(1.0f), 1e-5f);

  // A vibrating punch swings to both sides, never beyond its strength, and comes home.
  transform.setLocalPosition({1, 1, 1});
  const Tween punch = DOPunchPosition(transform, {0, 2, 0}, 1.0f, 10, 0.5f);
  float highest = 1.0f;
  float lowest = 1.0f;
  while (punch.IsActive()) {
    // Small steps sample the swings closely enough to find their peaks; quarter seconds could step
    // over them.
    engine.Tick(1.0f / 64.0f);
    highest = std::max(highest, transform.localPosition().y);
    lowest = std::min(lowest, transform.localPosition().y);
  }
  EXPECT_LE(highest, 3.0f + 1e-5f);
  EXPECT_GT(highest, 2.5f);
  EXPECT_LT(lowest, 1.0f);
  EXPECT_GE(lowest, 1.0f - 1.0f - 1e-5f);  // elasticity 0.5: the bounce back reaches half the strength
  ExpectVecNear(transform.localPosition(), {1, 1, 1}, 1e-5f);
}

// Plays one shake with a given seed and returns the local position after each frame, the last one
// included. Resetting the position first makes the paths of several calls comparable. The shake
// lasts 1 s with strength 2, so steps of 1/64 s give 64 entries.
std::vector<glm::vec3> ShakePath(Engine& engine, Tweens& tweens, Transform& transform, uint64_t seed) {
  Random random(seed);
  tweens.SetRandom(random);
  transform.setLocalPosition({5, 0, 0});
  const Tween shake = DOShakePosition(transform, 1.0f, 2.0f, 10, 90.0f, true);
  tweens.SetRandom(Random::Default());  // the directions are drawn when the shake is made
  std::vector<glm::vec3> path;
  while (shake.IsActive()) {
    engine.Tick(1.0f / 64.0f);
    path.push_back(transform.localPosition());
  }
  return path;
}

TEST_F(TransformTweenTest, ShakesRepeatForASeedStayWithinTheirStrengthFadeAndComeHome) {
  const std::vector<glm::vec3> first = ShakePath(engine, tweens, transform, 7);
  const std::vector<glm::vec3> again = ShakePath(engine, tweens, transform, 7);
  const std::vector<glm::vec3> other = ShakePath(engine, tweens, transform, 8);
  // An ASSERT rather than an EXPECT, because first.back() below needs a path that is not empty.
  ASSERT_EQ(first.size(), 64u);
  // Compared exactly, without tolerance: the same seed must give the same floats.
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  float early = 0.0f;
  float late = 0.0f;
  // Finds the largest offset from the start in each half of the path, frames 0 to 31 and 32 to 63.
  // A fading shake has the smaller one in the second half.
  for (size_t i = 0; i < first.size(); ++i) {
    const float offset = glm::length(first[i] - glm::vec3(5, 0, 0));
    EXPECT_LE(offset, 2.0f + 1e-4f);
    (i < first.size() / 2 ? early : late) = std::max(i < first.size() / 2 ? early : late, offset);
  }
  EXPECT_GT(early, 1.0f);
  EXPECT_LT(late, early);
  ExpectVecNear(first.back(), {5, 0, 0}, 1e-5f);
}

TEST_F(TransformTweenTest, TransformTweensDieWithTheirObjectAndDOKillStopsThem) {
  GameObject& doomed = engine.scene().CreateGameObject("doomed");
  const Tween dying = DOMove(doomed.transform(), {9, 9, 9}, 1.0f).OnKill(Note("kill"));
  const Tween move = DOLocalMoveX(transform, 4.0f, 1.0f);
  const Tween scale = DOScale(transform, 2.0f, 1.0f);
  engine.Tick(kStep);
  engine.scene().Destroy(doomed);
  // Counts the move and the scale; the tween on the doomed object has another target and is not
  // included.
  EXPECT_EQ(DOKill(transform), 2);
  engine.Run(2, kStep);
  EXPECT_FALSE(dying.IsActive());
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  // The tween of the destroyed object ends without running its OnKill.
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(tweens.activeCount(), 0);
}

// Uses a bare Scene and a plain TEST, since the fixture would bring an engine. Making a tween then
// logs an error and returns a handle that tests false, and DOKill finds nothing to stop.
TEST(TransformTweenNoEngineTest, WithoutAnEngineNothingIsMade) {
  LogCapture capture;
  Scene scene;
  Transform& transform = scene.CreateGameObject("alone").transform();
  EXPECT_FALSE(DOMove(transform, {1, 1, 1}, 1.0f));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "no engine"));
  EXPECT_EQ(DOKill(transform), 0);
}

}  // namespace
}  // namespace burrow
