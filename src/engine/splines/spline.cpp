#include "engine/splines/spline.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>

namespace burrow {
namespace {

struct Cubic {
  glm::vec3 p0, p1, p2, p3;

  glm::vec3 Position(float u) const {
    const float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
  }
  glm::vec3 Derivative(float u) const {
    const float v = 1.0f - u;
    return 3.0f * v * v * (p1 - p0) + 6.0f * v * u * (p2 - p1) + 3.0f * u * u * (p3 - p2);
  }
  float Speed(float u) const { return glm::length(Derivative(u)); }

  // Arc length between two parameters by 5-point Gauss-Legendre quadrature: exact for the smooth
  // speed of a cubic over the short spans the tables use.
  float ArcLength(float a, float b) const {
    static constexpr float kNodes[5] = {0.0f, -0.5384693101f, 0.5384693101f, -0.9061798459f, 0.9061798459f};
    static constexpr float kWeights[5] = {0.5688888889f, 0.4786286705f, 0.4786286705f, 0.2369268851f,
                                          0.2369268851f};
    const float half = 0.5f * (b - a);
    const float mid = 0.5f * (a + b);
    float sum = 0.0f;
    for (int i = 0; i < 5; ++i) sum += kWeights[i] * Speed(mid + half * kNodes[i]);
    return sum * half;
  }
};

Cubic CurveOf(const std::vector<BezierKnot>& knots, std::size_t curve) {
  const BezierKnot& a = knots[curve];
  const BezierKnot& b = knots[curve + 1];
  return {a.position, a.position + a.tangentOut, b.position + b.tangentIn, b.position};
}

float Clamp01(float u) {
  if (!(u > 0.0f)) return 0.0f;  // also NaN
  return u < 1.0f ? u : 1.0f;
}

bool SameBits(const glm::vec3& a, const glm::vec3& b) {
  return std::memcmp(&a, &b, sizeof(glm::vec3)) == 0;
}

bool SameBits(const BezierKnot& a, const BezierKnot& b) {
  return SameBits(a.position, b.position) && SameBits(a.tangentIn, b.tangentIn) &&
         SameBits(a.tangentOut, b.tangentOut);
}

// Stepping along the arc always advances by at least the tolerance, so this bound is only reached on
// absurdly long paths; it keeps the query finite whatever the input.
constexpr int kMaxLinearDistanceSteps = 1 << 20;

}  // namespace

const BezierKnot& Spline::knot(std::size_t index) const {
  assert(index < _knots.size());
  return _knots[std::min(index, _knots.size() - 1)];
}

TangentMode Spline::tangentMode(std::size_t index) const {
  assert(index < _modes.size());
  return _modes[std::min(index, _modes.size() - 1)];
}

void Spline::Add(const glm::vec3& position) {
  Insert(_knots.size(), position);
}

void Spline::Add(const BezierKnot& knot) {
  const std::size_t index = _knots.size();
  Insert(index, knot.position);
  SetKnot(index, knot);
}

void Spline::Insert(std::size_t index, const glm::vec3& position) {
  assert(index <= _knots.size());
  index = std::min(index, _knots.size());
  const auto at = static_cast<std::ptrdiff_t>(index);
  Changed();
  _knots.insert(_knots.begin() + at, BezierKnot{position, glm::vec3(0.0f), glm::vec3(0.0f)});
  _modes.insert(_modes.begin() + at, TangentMode::AutoSmooth);
  // One new curve: appended at the end, prepended at the start, or splitting the curve it lands in
  // (both halves are marked for rebuilding below).
  if (_knots.size() >= 2) {
    const std::size_t slot = std::min(index, _tables.size());
    _tables.insert(_tables.begin() + static_cast<std::ptrdiff_t>(slot), CurveTable{});
  }
  RefreshAround(index);
}

void Spline::SetKnot(std::size_t index, const BezierKnot& knot) {
  assert(index < _knots.size());
  if (index >= _knots.size()) return;
  // The same knot again (a recorder holding a path's end on something that stands still) leaves
  // every tangent and table as it is: skipping it keeps them, and readers' results, valid.
  if (_modes[index] == TangentMode::Broken && SameBits(_knots[index], knot)) return;
  Changed();
  _knots[index] = knot;
  _modes[index] = TangentMode::Broken;
  RefreshAround(index);
}

void Spline::RemoveAt(std::size_t index) {
  assert(index < _knots.size());
  if (index >= _knots.size()) return;
  Changed();
  const auto at = static_cast<std::ptrdiff_t>(index);
  _knots.erase(_knots.begin() + at);
  _modes.erase(_modes.begin() + at);
  if (!_tables.empty()) {
    const std::size_t slot = std::min(index, _tables.size() - 1);
    _tables.erase(_tables.begin() + static_cast<std::ptrdiff_t>(slot));
  }
  // The knots on either side of the gap (now at index - 1 and index) have new neighbours.
  if (!_knots.empty()) RefreshAround(std::min(index, _knots.size() - 1));
  _startsValid = false;
}

void Spline::RemoveLast() {
  if (_knots.empty()) return;
  RemoveAt(_knots.size() - 1);
}

void Spline::Clear() {
  Changed();
  _knots.clear();
  _modes.clear();
  _tables.clear();
  _curveStart.clear();
  _startsValid = false;
}

void Spline::Changed() {
  // Drawn from one count for all paths, so a path assigned from another never takes a revision
  // its reader already saw on different knots.
  static std::atomic<unsigned long long> next{0};
  _revision = next.fetch_add(1, std::memory_order_relaxed) + 1;
}

// A change at a knot moves the automatic tangents of it and its neighbours; an automatic end knot
// also follows its neighbour's tangent, so an end two knots away can move too. Together they shape
// the curves from two knots before to one knot after the change.
void Spline::RefreshAround(std::size_t index) {
  const std::size_t n = _knots.size();
  const std::size_t first = index == 0 ? 0 : index - 1;
  const std::size_t last = std::min(index + 1, n - 1);
  for (std::size_t i = first; i <= last; ++i) {
    if (i != 0 && i != n - 1) ApplyAutoTangents(i);
  }
  // Ends last: they read the tangents of their neighbours.
  if (index <= 2) ApplyAutoTangents(0);
  if (n > 1 && index + 2 >= n - 1) ApplyAutoTangents(n - 1);
  const std::size_t firstCurve = index < 2 ? 0 : index - 2;
  for (std::size_t c = firstCurve; c <= index + 1 && c < _tables.size(); ++c) _tables[c].valid = false;
  _startsValid = false;
}

void Spline::ApplyAutoTangents(std::size_t index) {
  if (_modes[index] != TangentMode::AutoSmooth) return;
  BezierKnot& k = _knots[index];
  const std::size_t n = _knots.size();
  if (n < 2) {
    k.tangentIn = k.tangentOut = glm::vec3(0.0f);
    return;
  }
  if (index == 0 || index == n - 1) {
    ApplyEndTangents(index);
    return;
  }
  const glm::vec3 previous = _knots[index - 1].position;
  const glm::vec3 next = _knots[index + 1].position;
  const glm::vec3 across = next - previous;
  const float acrossLength = glm::length(across);
  if (acrossLength <= 1e-6f) {
    // A path that doubles back onto itself: no direction is better than another here.
    k.tangentIn = k.tangentOut = glm::vec3(0.0f);
    return;
  }
  const glm::vec3 direction = across / acrossLength;
  k.tangentOut = direction * (glm::length(next - k.position) * kAutoSmoothTension);
  k.tangentIn = -direction * (glm::length(k.position - previous) * kAutoSmoothTension);
}

// An end knot aims at the near control point of its neighbour (the end of the path bends the way its
// neighbour's tangent leads, instead of cutting straight across), a third of the way to the neighbour.
// With only two knots, or a neighbour without tangents, that is straight at the neighbour.
void Spline::ApplyEndTangents(std::size_t index) {
  BezierKnot& k = _knots[index];
  const bool atStart = index == 0;
  const BezierKnot& neighbour = _knots[atStart ? 1 : index - 1];
  const float reach = glm::length(neighbour.position - k.position) * kAutoSmoothTension;
  glm::vec3 aim = neighbour.position;
  if (_knots.size() > 2) aim += atStart ? neighbour.tangentIn : neighbour.tangentOut;
  glm::vec3 toward = aim - k.position;
  float length = glm::length(toward);
  if (!(length > 1e-6f)) {
    toward = neighbour.position - k.position;
    length = glm::length(toward);
  }
  const glm::vec3 tangent = length > 1e-6f ? toward * (reach / length) : glm::vec3(0.0f);
  k.tangentOut = atStart ? tangent : -tangent;
  k.tangentIn = -k.tangentOut;
}

const Spline::CurveTable& Spline::Table(std::size_t curve) const {
  CurveTable& table = _tables[curve];
  if (table.valid) return table;
  const Cubic cubic = CurveOf(_knots, curve);
  table.cumulative[0] = 0.0f;
  for (int i = 0; i < kSamples; ++i) {
    const float a = static_cast<float>(i) / kSamples;
    const float b = static_cast<float>(i + 1) / kSamples;
    table.cumulative[i + 1] = table.cumulative[i] + cubic.ArcLength(a, b);
  }
  table.valid = true;
  return table;
}

void Spline::EnsureTables() const {
  if (_startsValid) return;
  const std::size_t curves = curveCount();
  _curveStart.assign(curves + 1, 0.0);
  for (std::size_t c = 0; c < curves; ++c) _curveStart[c + 1] = _curveStart[c] + Table(c).cumulative.back();
  _startsValid = true;
}

float Spline::Length() const {
  if (curveCount() == 0) return 0.0f;
  EnsureTables();
  return static_cast<float>(_curveStart.back());
}

float Spline::CurveLength(std::size_t curve) const {
  assert(curve < curveCount());
  if (curve >= curveCount()) return 0.0f;
  return Table(curve).cumulative.back();
}

float Spline::CurveParameterAtLength(std::size_t curve, float length) const {
  assert(curve < curveCount());
  if (curve >= curveCount()) return 0.0f;
  const CurveTable& table = Table(curve);
  const float total = table.cumulative.back();
  if (!(total > 0.0f) || !(length > 0.0f)) return 0.0f;
  if (length >= total) return 1.0f;

  // The table step that holds the length, then a safeguarded Newton search inside it.
  const auto upper = std::upper_bound(table.cumulative.begin() + 1, table.cumulative.end(), length);
  const int step = static_cast<int>(upper - table.cumulative.begin()) - 1;
  const float stepStart = table.cumulative[step];
  const float stepLength = table.cumulative[step + 1] - stepStart;
  float lo = static_cast<float>(step) / kSamples;
  float hi = static_cast<float>(step + 1) / kSamples;
  if (!(stepLength > 0.0f)) return lo;

  const Cubic cubic = CurveOf(_knots, curve);
  const float target = length - stepStart;
  const float from = lo;
  float u = lo + (hi - lo) * (target / stepLength);
  const float tolerance = 1e-6f * std::max(1.0f, total);
  for (int iteration = 0; iteration < 12; ++iteration) {
    const float error = cubic.ArcLength(from, u) - target;
    if (std::fabs(error) <= tolerance) break;
    if (error < 0.0f) {
      lo = u;
    } else {
      hi = u;
    }
    const float speed = cubic.Speed(u);
    float next = speed > 0.0f ? u - error / speed : 0.5f * (lo + hi);
    if (!(next > lo && next < hi)) next = 0.5f * (lo + hi);
    u = next;
  }
  return Clamp01(u);
}

glm::vec3 Spline::EvaluateCurvePosition(std::size_t curve, float u) const {
  assert(curve < curveCount());
  if (curve >= curveCount()) return _knots.empty() ? glm::vec3(0.0f) : _knots.front().position;
  return CurveOf(_knots, curve).Position(Clamp01(u));
}

glm::vec3 Spline::EvaluateCurveTangent(std::size_t curve, float u) const {
  assert(curve < curveCount());
  if (curve >= curveCount()) return glm::vec3(0.0f);
  return CurveOf(_knots, curve).Derivative(Clamp01(u));
}

Spline::Location Spline::LocateArc(double arc) const {
  if (_lastArcRevision == _revision && arc == _lastArc) return _lastLocation;
  const Location found = FindArc(arc);
  _lastArc = arc;
  _lastLocation = found;
  _lastArcRevision = _revision;
  return found;
}

Spline::Location Spline::FindArc(double arc) const {
  EnsureTables();
  const std::size_t curves = curveCount();
  const double total = _curveStart.back();
  if (!(total > 0.0)) return {0, 0.0f};
  if (arc >= total) {
    // The end of the last curve that has any length (trailing knots may sit on top of each other).
    std::size_t c = curves - 1;
    while (c > 0 && !(_curveStart[c + 1] > _curveStart[c])) --c;
    return {c, 1.0f};
  }
  if (!(arc > 0.0)) arc = 0.0;
  // The last curve starting at or before the arc length: zero-length curves are skipped over.
  const auto upper =
      std::upper_bound(_curveStart.begin(), _curveStart.begin() + static_cast<std::ptrdiff_t>(curves), arc);
  const std::size_t c = static_cast<std::size_t>(upper - _curveStart.begin()) - 1;
  const float local = static_cast<float>(arc - _curveStart[c]);
  return {c, CurveParameterAtLength(c, local)};
}

glm::vec3 Spline::PositionAtArc(double arc) const {
  const Location at = LocateArc(arc);
  return CurveOf(_knots, at.curve).Position(at.u);
}

glm::vec3 Spline::EvaluatePosition(float t) const {
  if (_knots.empty()) return glm::vec3(0.0f);
  if (_knots.size() == 1) return _knots.front().position;
  EnsureTables();
  return PositionAtArc(static_cast<double>(Clamp01(t)) * _curveStart.back());
}

glm::vec3 Spline::EvaluateTangent(float t) const {
  if (_knots.size() < 2) return glm::vec3(0.0f);
  EnsureTables();
  const Location at = LocateArc(static_cast<double>(Clamp01(t)) * _curveStart.back());
  if (!(_curveStart.back() > 0.0)) return glm::vec3(0.0f);
  return CurveOf(_knots, at.curve).Derivative(at.u);
}

SplinePoint Spline::PointAtLinearDistance(float fromT, float distance) const {
  if (_knots.empty()) return {glm::vec3(0.0f), 1.0f};
  if (_knots.size() == 1) return {_knots.front().position, 1.0f};
  EnsureTables();
  const double total = _curveStart.back();
  const float t0 = Clamp01(fromT);
  const double start = static_cast<double>(t0) * total;
  const SplinePoint end{_knots.back().position, 1.0f};
  if (std::isnan(distance)) distance = 0.0f;
  if (total - start <= static_cast<double>(distance)) return end;
  const glm::vec3 origin = PositionAtArc(start);
  if (!(distance > 0.0f)) return {origin, t0};

  // A chord is never longer than its arc, so starting one distance of arc ahead and stepping by the
  // shortfall never steps past the first point at the right straight-line distance.
  double arc = start + distance;
  for (int step = 0; step < kMaxLinearDistanceSteps; ++step) {
    if (arc >= total) return end;
    const glm::vec3 point = PositionAtArc(arc);
    const float shortfall = distance - glm::length(point - origin);
    if (shortfall < kLinearDistanceTolerance) return {point, static_cast<float>(arc / total)};
    arc += shortfall;
  }
  return {PositionAtArc(std::min(arc, total)), static_cast<float>(std::min(arc / total, 1.0))};
}

}  // namespace burrow
