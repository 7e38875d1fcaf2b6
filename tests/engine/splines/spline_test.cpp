#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/splines/spline.hpp"
#include "support/vector_expectations.hpp"

namespace burrow {
namespace {

using test::ExpectVecNear;

// Arc length of one curve from u = 0 to u by a fine polyline: an independent measure.
float PolylineLength(const Spline& spline, std::size_t curve, float u, int steps = 20000) {
  float length = 0.0f;
  glm::vec3 previous = spline.EvaluateCurvePosition(curve, 0.0f);
  for (int i = 1; i <= steps; ++i) {
    const glm::vec3 p = spline.EvaluateCurvePosition(curve, u * static_cast<float>(i) / steps);
    length += glm::length(p - previous);
    previous = p;
  }
  return length;
}

// A path built afresh from the same knots (automatic ones by position, so their tangents are worked
// out anew) has no history: every tangent and measure of the edited path must agree with it.
void ExpectSameAsFresh(const Spline& spline) {
  Spline fresh;
  for (std::size_t i = 0; i < spline.count(); ++i) {
    if (spline.tangentMode(i) == TangentMode::AutoSmooth) {
      fresh.Add(spline.knot(i).position);
    } else {
      fresh.Add(spline.knot(i));
    }
  }
  ASSERT_EQ(fresh.curveCount(), spline.curveCount());
  for (std::size_t i = 0; i < spline.count(); ++i) {
    ExpectVecNear(spline.knot(i).tangentIn, fresh.knot(i).tangentIn, 1e-5f);
    ExpectVecNear(spline.knot(i).tangentOut, fresh.knot(i).tangentOut, 1e-5f);
  }
  EXPECT_NEAR(spline.Length(), fresh.Length(), 1e-4f);
  for (std::size_t c = 0; c < spline.curveCount(); ++c)
    EXPECT_NEAR(spline.CurveLength(c), fresh.CurveLength(c), 1e-5f);
  for (const float t : {0.1f, 0.5f, 0.9f})
    ExpectVecNear(spline.EvaluatePosition(t), fresh.EvaluatePosition(t), 1e-4f);
}

// The classic one-curve quarter circle of radius r in the XZ plane, from +X round to +Z.
Spline QuarterCircle(float r) {
  const float k = 4.0f / 3.0f * (std::sqrt(2.0f) - 1.0f) * r;
  Spline spline;
  spline.Add(BezierKnot{{r, 0.0f, 0.0f}, {0.0f, 0.0f, -k}, {0.0f, 0.0f, k}});
  spline.Add(BezierKnot{{0.0f, 0.0f, r}, {k, 0.0f, 0.0f}, {-k, 0.0f, 0.0f}});
  return spline;
}

TEST(SplineTest, StraightLineLengthsPositionsAndTangents) {
  Spline spline;
  spline.Add(glm::vec3(0.0f));
  spline.Add(glm::vec3(10.0f, 0.0f, 0.0f));
  EXPECT_EQ(spline.count(), 2u);
  EXPECT_NEAR(spline.Length(), 10.0f, 1e-4f);
  EXPECT_NEAR(spline.CurveLength(0), 10.0f, 1e-4f);
  ExpectVecNear(spline.EvaluatePosition(0.25f), {2.5f, 0.0f, 0.0f}, 1e-4f);
  ExpectVecNear(spline.EvaluatePosition(1.0f), {10.0f, 0.0f, 0.0f}, 1e-4f);
  ExpectVecNear(spline.EvaluatePosition(-3.0f), {0.0f, 0.0f, 0.0f}, 1e-4f);
  // Automatic end tangents reach a third of the way: the line is traced at constant speed 10 per u.
  ExpectVecNear(spline.EvaluateTangent(0.5f), {10.0f, 0.0f, 0.0f}, 1e-3f);
  EXPECT_NEAR(spline.CurveParameterAtLength(0, 7.0f), 0.7f, 1e-5f);
}

TEST(SplineTest, ParameterIsNormalisedByArcLengthNotByKnots) {
  // Knots bunched at one end: t = 0.5 must still be half way along the length.
  Spline spline;
  spline.Add(glm::vec3(0.0f));
  spline.Add(glm::vec3(1.0f, 0.0f, 0.0f));
  spline.Add(glm::vec3(10.0f, 0.0f, 0.0f));
  EXPECT_NEAR(spline.Length(), 10.0f, 1e-4f);
  for (const float t : {0.05f, 0.1f, 0.5f, 0.93f}) {
    ExpectVecNear(spline.EvaluatePosition(t), {10.0f * t, 0.0f, 0.0f}, 1e-4f);
  }
}

TEST(SplineTest, QuarterCircleLengthAndPointsFollowTheArc) {
  const float r = 10.0f;
  const Spline spline = QuarterCircle(r);
  const float arc = glm::half_pi<float>() * r;
  EXPECT_NEAR(spline.Length(), arc, arc * 1e-3f);
  EXPECT_NEAR(spline.Length(), PolylineLength(spline, 0, 1.0f), 1e-3f);
  for (int i = 0; i <= 8; ++i) {
    const float t = static_cast<float>(i) / 8.0f;
    const glm::vec3 p = spline.EvaluatePosition(t);
    EXPECT_NEAR(glm::length(p), r, r * 1e-3f) << "t=" << t;
    // Arc-length parameter: the angle grows evenly with t.
    EXPECT_NEAR(std::atan2(p.z, p.x), t * glm::half_pi<float>(), 2e-3f) << "t=" << t;
    // The tangent runs along the circle, toward increasing t.
    const glm::vec3 along = glm::normalize(spline.EvaluateTangent(t));
    EXPECT_NEAR(glm::dot(along, glm::normalize(p)), 0.0f, 2e-3f);
    EXPECT_GT(glm::dot(along, spline.EvaluatePosition(t + 0.01f) - spline.EvaluatePosition(t - 0.01f)), 0.0f);
  }
}

TEST(SplineTest, AutoSmoothKnotsOnACircleStayOnTheCircle) {
  const float r = 5.0f;
  Spline spline;
  for (int i = 0; i <= 12; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / 12.0f;
    spline.Add(glm::vec3(r * std::cos(angle), 0.0f, r * std::sin(angle)));
  }
  const float circumference = glm::two_pi<float>() * r;
  EXPECT_NEAR(spline.Length(), circumference, circumference * 2e-3f);
  // Knots 30 degrees apart: inside, the curves hug the circle closely; the two open ends, which
  // have only one neighbour to go by, a little less.
  for (int i = 0; i <= 100; ++i) {
    const float t = static_cast<float>(i) / 100.0f;
    const bool nearAnEnd = t < 1.0f / 12.0f || t > 11.0f / 12.0f;
    EXPECT_NEAR(glm::length(spline.EvaluatePosition(t)), r, r * (nearAnEnd ? 0.015f : 0.001f)) << "t=" << t;
  }
}

TEST(SplineTest, ParameterAtArcLengthRoundTrips) {
  const Spline spline = QuarterCircle(3.0f);
  const float total = spline.CurveLength(0);
  float previous = -1.0f;
  for (int i = 0; i <= 20; ++i) {
    const float length = total * static_cast<float>(i) / 20.0f;
    const float u = spline.CurveParameterAtLength(0, length);
    EXPECT_GT(u, previous);
    previous = u;
    EXPECT_NEAR(PolylineLength(spline, 0, u), length, 1e-3f) << "length=" << length;
  }
  EXPECT_FLOAT_EQ(spline.CurveParameterAtLength(0, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(spline.CurveParameterAtLength(0, total * 2.0f), 1.0f);

  // A curve that starts from a knot with zero-length tangents (the head of a recorded path) starts
  // with zero speed; the search must still land on the right length.
  Spline fromRest;
  fromRest.Add(BezierKnot{{0.0f, 0.0f, 0.0f}, {}, {}});
  fromRest.Add(glm::vec3(4.0f, 0.0f, 0.0f));
  fromRest.Add(glm::vec3(4.0f, 0.0f, 4.0f));
  const float restLength = fromRest.CurveLength(0);
  for (const float fraction : {0.001f, 0.01f, 0.3f, 0.9f}) {
    const float u = fromRest.CurveParameterAtLength(0, restLength * fraction);
    EXPECT_NEAR(PolylineLength(fromRest, 0, u), restLength * fraction, 1e-3f) << fraction;
  }
}

TEST(SplineTest, PointAtLinearDistanceOnALine) {
  Spline spline;
  spline.Add(glm::vec3(0.0f));
  spline.Add(glm::vec3(10.0f, 0.0f, 0.0f));
  struct Case {
    float fromT;
    float distance;
    glm::vec3 position;
    float t;
  };
  const Case cases[] = {
      {0.0f, 3.0f, {3.0f, 0.0f, 0.0f}, 0.3f},  {0.5f, 2.0f, {7.0f, 0.0f, 0.0f}, 0.7f},
      {0.2f, 0.0f, {2.0f, 0.0f, 0.0f}, 0.2f},   // no distance: where we started
      {0.7f, 3.0f, {10.0f, 0.0f, 0.0f}, 1.0f},  // exactly the arc left: the end
      {0.8f, 3.0f, {10.0f, 0.0f, 0.0f}, 1.0f},  // beyond the end
      {1.0f, 0.5f, {10.0f, 0.0f, 0.0f}, 1.0f},
  };
  for (const Case& c : cases) {
    const SplinePoint found = spline.PointAtLinearDistance(c.fromT, c.distance);
    ExpectVecNear(found.position, c.position, 2e-3f);
    EXPECT_NEAR(found.t, c.t, 2e-4f) << "from " << c.fromT << " by " << c.distance;
  }
}

TEST(SplineTest, PointAtLinearDistanceFindsTheFirstPointAroundACorner) {
  Spline spline;
  spline.Add(glm::vec3(0.0f));
  spline.Add(glm::vec3(4.0f, 0.0f, 0.0f));
  spline.Add(glm::vec3(4.0f, 0.0f, 4.0f));
  spline.Add(glm::vec3(0.0f, 0.0f, 4.0f));
  for (const float fromT : {0.0f, 0.2f, 0.3f, 0.45f}) {
    for (const float distance : {0.5f, 2.0f, 3.5f}) {
      const glm::vec3 origin = spline.EvaluatePosition(fromT);
      const SplinePoint found = spline.PointAtLinearDistance(fromT, distance);
      ASSERT_LT(found.t, 1.0f);
      EXPECT_GT(found.t, fromT);
      EXPECT_NEAR(glm::length(found.position - origin), distance, Spline::kLinearDistanceTolerance);
      ExpectVecNear(found.position, spline.EvaluatePosition(found.t), 1e-3f);
      // Nothing earlier on the path is already that far away in a straight line.
      for (int i = 1; i < 50; ++i) {
        const float t = fromT + (found.t - fromT) * static_cast<float>(i) / 50.0f;
        EXPECT_LT(glm::length(spline.EvaluatePosition(t) - origin), distance + 1e-4f);
      }
    }
  }
}

TEST(SplineTest, EditingOperationsKeepCountsAndTangents) {
  Spline spline;
  spline.Add(glm::vec3(0.0f));
  spline.Add(glm::vec3(0.0f, 0.0f, -3.0f));
  spline.Add(glm::vec3(0.0f, 0.0f, -6.0f));
  spline.Add(glm::vec3(3.0f, 0.0f, -8.0f));
  spline.RemoveLast();
  ASSERT_EQ(spline.count(), 3u);
  ExpectSameAsFresh(spline);

  // Knot 0 replaced by the head: position only, zero-length tangents.
  spline.SetKnot(0, BezierKnot{{2.0f, 0.0f, 0.0f}, {}, {}});
  EXPECT_EQ(spline.tangentMode(0), TangentMode::Broken);
  ExpectVecNear(spline.EvaluateTangent(0.0f), glm::vec3(0.0f), 1e-6f);
  EXPECT_GT(glm::length(spline.EvaluateTangent(0.001f)), 0.0f);
  ExpectSameAsFresh(spline);
  // Knot 1 followed its new neighbour: its tangent runs along (knot 2 - knot 0).
  const BezierKnot& k1 = spline.knot(1);
  EXPECT_NEAR(glm::dot(glm::normalize(k1.tangentOut), glm::normalize(glm::vec3(-2.0f, 0.0f, -6.0f))), 1.0f,
              1e-5f);

  // Insert at 1 with smooth tangents: it and its auto neighbour adapt, knot 0 keeps its zero tangents.
  const glm::vec3 inserted(1.0f, 0.0f, -1.0f);
  spline.Insert(1, inserted);
  ASSERT_EQ(spline.count(), 4u);
  EXPECT_EQ(spline.tangentMode(1), TangentMode::AutoSmooth);
  const BezierKnot& n1 = spline.knot(1);
  const glm::vec3 across = glm::normalize(spline.knot(2).position - spline.knot(0).position);
  ExpectVecNear(n1.tangentOut, across * glm::length(spline.knot(2).position - inserted) / 3.0f, 1e-5f);
  ExpectVecNear(n1.tangentIn, -across * glm::length(inserted - spline.knot(0).position) / 3.0f, 1e-5f);
  EXPECT_NEAR(glm::length(spline.knot(2).tangentIn), glm::length(spline.knot(2).position - inserted) / 3.0f,
              1e-5f);
  ExpectVecNear(spline.knot(0).tangentOut, glm::vec3(0.0f), 0.0f);
  ExpectVecNear(spline.EvaluateCurvePosition(0, 1.0f), inserted, 1e-6f);
  ExpectSameAsFresh(spline);

  // Remove the last: the new last knot becomes an end knot, aiming at its neighbour's near control
  // point, a third of the way to the neighbour.
  spline.RemoveLast();
  ASSERT_EQ(spline.count(), 3u);
  const BezierKnot& last = spline.knot(2);
  const BezierKnot& beforeLast = spline.knot(1);
  const glm::vec3 aim = glm::normalize(beforeLast.position + beforeLast.tangentOut - last.position);
  ExpectVecNear(last.tangentIn, aim * glm::length(beforeLast.position - last.position) / 3.0f, 1e-5f);
  ExpectVecNear(last.tangentOut, -last.tangentIn, 0.0f);
  ExpectSameAsFresh(spline);
  spline.RemoveAt(0);
  ASSERT_EQ(spline.count(), 2u);
  ExpectSameAsFresh(spline);

  spline.Clear();
  EXPECT_EQ(spline.count(), 0u);
  EXPECT_FLOAT_EQ(spline.Length(), 0.0f);
  spline.RemoveLast();  // harmless on an empty path
  EXPECT_EQ(spline.count(), 0u);
}

TEST(SplineTest, DegeneratePathsAnswerSafely) {
  Spline spline;
  EXPECT_FLOAT_EQ(spline.Length(), 0.0f);
  ExpectVecNear(spline.EvaluatePosition(0.5f), glm::vec3(0.0f), 0.0f);
  ExpectVecNear(spline.EvaluateTangent(0.5f), glm::vec3(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(spline.PointAtLinearDistance(0.0f, 1.0f).t, 1.0f);

  spline.Add(glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(spline.curveCount(), 0u);
  ExpectVecNear(spline.EvaluatePosition(0.7f), {1.0f, 2.0f, 3.0f}, 0.0f);
  const SplinePoint single = spline.PointAtLinearDistance(0.0f, 1.0f);
  ExpectVecNear(single.position, {1.0f, 2.0f, 3.0f}, 0.0f);
  EXPECT_FLOAT_EQ(single.t, 1.0f);

  // All knots in one place (a worm that has not moved): everything is that place, nothing is NaN.
  spline.Add(glm::vec3(1.0f, 2.0f, 3.0f));
  spline.Add(glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_FLOAT_EQ(spline.Length(), 0.0f);
  EXPECT_FLOAT_EQ(spline.CurveParameterAtLength(0, 1.0f), 0.0f);
  ExpectVecNear(spline.EvaluatePosition(0.5f), {1.0f, 2.0f, 3.0f}, 0.0f);
  ExpectVecNear(spline.EvaluateTangent(0.5f), glm::vec3(0.0f), 0.0f);
  const SplinePoint stuck = spline.PointAtLinearDistance(0.0f, 1.0f);
  EXPECT_FLOAT_EQ(stuck.t, 1.0f);
  ExpectVecNear(stuck.position, {1.0f, 2.0f, 3.0f}, 0.0f);

  // A zero-length stretch in the middle is stepped over.
  Spline withPause;
  withPause.Add(glm::vec3(0.0f));
  withPause.Add(glm::vec3(5.0f, 0.0f, 0.0f));
  withPause.Add(glm::vec3(5.0f, 0.0f, 0.0f));
  withPause.Add(glm::vec3(10.0f, 0.0f, 0.0f));
  EXPECT_NEAR(withPause.Length(), 10.0f, 1e-3f);
  ExpectVecNear(withPause.EvaluatePosition(0.75f), {7.5f, 0.0f, 0.0f}, 1e-3f);
  EXPECT_FALSE(std::isnan(withPause.EvaluateTangent(0.5f).x));
  const SplinePoint past = withPause.PointAtLinearDistance(0.4f, 2.0f);
  ExpectVecNear(past.position, {6.0f, 0.0f, 0.0f}, 2e-3f);
}

// Edits anywhere on a long path, each made after every table was built, must leave no stale table
// behind (the tables far from the edit are kept, so they must still belong to the same curves).
TEST(SplineTest, EditsAnywhereOnALongPathKeepTablesInStep) {
  const auto wavy = [](int i) {
    const float x = static_cast<float>(i);
    return glm::vec3(x, 0.0f, std::sin(x) * 2.0f);
  };
  struct Edit {
    const char* name;
    void (*apply)(Spline&);
  };
  const Edit edits[] = {
      {"remove last", [](Spline& s) { s.RemoveLast(); }},
      {"remove first", [](Spline& s) { s.RemoveAt(0); }},
      {"remove middle", [](Spline& s) { s.RemoveAt(4); }},
      {"insert first", [](Spline& s) { s.Insert(0, glm::vec3(-1.0f, 0.0f, 1.0f)); }},
      {"insert at 1", [](Spline& s) { s.Insert(1, glm::vec3(0.5f, 0.0f, 1.0f)); }},
      {"insert middle", [](Spline& s) { s.Insert(5, glm::vec3(4.5f, 0.0f, 3.0f)); }},
      {"append", [](Spline& s) { s.Add(glm::vec3(11.0f, 0.0f, -3.0f)); }},
      {"set first",
       [](Spline& s) {
         s.SetKnot(0, BezierKnot{{0.0f, 1.0f, 0.0f}, {}, {}});
       }},
      {"set last",
       [](Spline& s) {
         s.SetKnot(s.count() - 1, BezierKnot{{12.0f, 0.0f, 0.0f}, {}, {}});
       }},
      // Two knots in from an end: the end knot follows its neighbour's new tangent.
      {"set third",
       [](Spline& s) {
         s.SetKnot(2, BezierKnot{{2.0f, 0.0f, 3.0f}, {}, {}});
       }},
      {"set third from last",
       [](Spline& s) {
         s.SetKnot(s.count() - 3, BezierKnot{{7.0f, 0.0f, 3.0f}, {}, {}});
       }},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    Spline spline;
    for (int i = 0; i < 10; ++i) spline.Add(wavy(i));
    for (std::size_t c = 0; c < spline.curveCount(); ++c) (void)spline.CurveLength(c);
    (void)spline.Length();
    edit.apply(spline);
    ExpectSameAsFresh(spline);
  }
}

// Records a head that weaves along a sine track the way the worm body records its path, and checks
// after every frame that the cached arc-length tables agree with a path built afresh from the same
// knots: edits at the head and tail must refresh exactly the curves they change.
TEST(SplineTest, RecordingAHeadKeepsTablesInStepWithTheKnots) {
  const float segmentLength = 1.0f;
  const std::size_t historyLength = 7;
  Spline path;
  for (int frame = 0; frame < 400; ++frame) {
    const float x = 0.05f * static_cast<float>(frame);
    const glm::vec3 head(x, 0.0f, 2.0f * std::sin(x));
    if (path.empty()) {
      path.Add(head);
      path.Add(head - glm::vec3(0.0f, 0.0f, 1.0f) * segmentLength);
    } else {
      path.SetKnot(0, BezierKnot{head, {}, {}});
    }
    const float first = path.CurveLength(0);
    if (first > segmentLength) {
      const float u = path.CurveParameterAtLength(0, first - segmentLength);
      path.Insert(1, path.EvaluateCurvePosition(0, u));
      while (path.count() > historyLength) path.RemoveLast();
    }

    ExpectSameAsFresh(path);
    if (HasFailure()) FAIL() << "frame " << frame;
  }
  EXPECT_EQ(path.count(), historyLength);
  // Knots were laid about one segment length apart along the travelled way.
  for (std::size_t c = 1; c + 1 < path.curveCount(); ++c)
    EXPECT_NEAR(path.CurveLength(c), segmentLength, 0.05f);
}

}  // namespace
}  // namespace burrow
