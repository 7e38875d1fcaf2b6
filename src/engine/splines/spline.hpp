#pragma once
// A smooth path through points in the world, made of cubic Bézier curves between knots; the worm's
// body records the way its head travelled into one and lays its segments along it. Positions along
// the whole path are addressed by a parameter t in 0..1 normalised by arc length (t = 0.5 is half
// way along the path's length, whatever the knot spacing).
//
// Not thread-safe: arc-length tables are rebuilt lazily inside const queries.

#include <array>
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace burrow {

// Tangents are offsets from the knot's position, in world units: the curve from knot i to knot i+1
// has the control points knot[i].position, knot[i].position + knot[i].tangentOut,
// knot[i+1].position + knot[i+1].tangentIn and knot[i+1].position.
struct BezierKnot {
  glm::vec3 position{0.0f};
  glm::vec3 tangentIn{0.0f};
  glm::vec3 tangentOut{0.0f};
};

enum class TangentMode {
  // Tangents follow the neighbours: along (next - previous), each side a third of the distance to
  // that neighbour; an end knot aims at its neighbour's near control point, a third of the distance
  // to that neighbour (straight at it on a two-knot spline). Recomputed whenever a neighbour changes.
  AutoSmooth = 0,
  // Tangents exactly as given.
  Broken = 1,
};

// A point found on the path and its normalised parameter there.
struct SplinePoint {
  glm::vec3 position{0.0f};
  float t = 0.0f;
};

class Spline {
 public:
  // Fraction of the distance to a neighbour that an automatic tangent reaches.
  static constexpr float kAutoSmoothTension = 1.0f / 3.0f;
  // How close the straight-line distance must come to the asked one in PointAtLinearDistance.
  static constexpr float kLinearDistanceTolerance = 0.001f;

  std::size_t count() const { return _knots.size(); }
  bool empty() const { return _knots.empty(); }
  // Curves between consecutive knots: count - 1, or 0 with fewer than two knots.
  std::size_t curveCount() const { return _knots.size() < 2 ? 0 : _knots.size() - 1; }

  // Knot access; the index must be below count().
  const BezierKnot& knot(std::size_t index) const;
  TangentMode tangentMode(std::size_t index) const;

  // Appends a knot at a position with automatic smooth tangents.
  void Add(const glm::vec3& position);
  // Appends a knot with the tangents given.
  void Add(const BezierKnot& knot);
  // Inserts a knot at an index (0..count()) with automatic smooth tangents; later knots shift up.
  void Insert(std::size_t index, const glm::vec3& position);
  // Replaces the knot at an index (below count()) with the tangents given.
  void SetKnot(std::size_t index, const BezierKnot& knot);
  // Removes the knot at an index (below count()).
  void RemoveAt(std::size_t index);
  // Removes the last knot; nothing on an empty spline.
  void RemoveLast();
  void Clear();

  // A stamp that changes with every change to the knots (a SetKnot that changes nothing is no
  // change) and is never reused by any path: a reader that sees the same path with the same
  // revision knows that what it worked out from it still holds.
  unsigned long long revision() const { return _revision; }

  // Arc length of the whole path (0 with fewer than two knots), world units.
  float Length() const;
  // Arc length of one curve (index below curveCount()).
  float CurveLength(std::size_t curve) const;
  // The curve's own parameter u in 0..1 at an arc length from the curve's start; the length is
  // clamped to 0..CurveLength(curve). A curve of zero length gives 0.
  float CurveParameterAtLength(std::size_t curve, float length) const;
  // Position and derivative (dPosition / du, world units per unit of u) of one curve at its own
  // parameter u, clamped to 0..1.
  glm::vec3 EvaluateCurvePosition(std::size_t curve, float u) const;
  glm::vec3 EvaluateCurveTangent(std::size_t curve, float u) const;

  // Position at a normalised parameter t (clamped to 0..1; NaN counts as 0). No knots: the origin;
  // one knot: its position.
  glm::vec3 EvaluatePosition(float t) const;
  // Derivative at t of the curve t falls in, with respect to that curve's own parameter: it points
  // along increasing t and is not normalised. Zero where the path stands still (at a knot with
  // zero-length tangents, or with fewer than two knots).
  glm::vec3 EvaluateTangent(float t) const;

  // From the point at fromT, the first point further along the path whose straight-line distance from
  // it is `distance` (within kLinearDistanceTolerance), found by stepping along the arc length. When
  // the arc length left after fromT is not greater than `distance` (or the stepping runs off the end),
  // the path's end point with t = 1. A distance of zero or less gives the point at fromT itself.
  SplinePoint PointAtLinearDistance(float fromT, float distance) const;

 private:
  // Arc length tables: kSamples equal steps of u per curve, integrated by Gauss-Legendre quadrature.
  static constexpr int kSamples = 16;
  struct CurveTable {
    bool valid = false;
    std::array<float, kSamples + 1> cumulative{};  // arc length from u = 0 to u = i / kSamples
  };
  struct Location {
    std::size_t curve = 0;
    float u = 0.0f;
  };

  void Changed();
  void RefreshAround(std::size_t index);
  void ApplyAutoTangents(std::size_t index);
  void ApplyEndTangents(std::size_t index);
  void EnsureTables() const;
  const CurveTable& Table(std::size_t curve) const;
  Location LocateArc(double arc) const;
  Location FindArc(double arc) const;
  glm::vec3 PositionAtArc(double arc) const;

  std::vector<BezierKnot> _knots;
  std::vector<TangentMode> _modes;
  mutable std::vector<CurveTable> _tables;  // one per curve
  mutable std::vector<double> _curveStart;  // arc length at the start of each curve, then the total
  mutable bool _startsValid = false;
  unsigned long long _revision = 0;
  // The last arc length located and where it fell: readers walking the path ask for the same place
  // twice in a row (a point's tangent, then the next point from there).
  mutable double _lastArc = -1.0;
  mutable Location _lastLocation;
  mutable unsigned long long _lastArcRevision = ~0ull;
};

}  // namespace burrow
