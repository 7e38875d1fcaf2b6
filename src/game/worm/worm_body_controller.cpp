#include "game/worm/worm_body_controller.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace burrow {
namespace {

using Handler = SkinnedSegmentController::Handler;

// Where the head's tangent and the tail's are read: just inside the path, because the head knot has
// no tangents of its own and the derivative vanishes exactly at it.
constexpr float HEAD_TANGENT_T = 0.001f;
constexpr float TAIL_TANGENT_T = 0.999f;
// The bones of the last three segments shrink by this much from back to front, so the tail tapers.
constexpr float TAIL_TAPER_STEP = 0.15f;
constexpr int32_t TAPERED_SEGMENTS = 3;
constexpr float HEAD_END_SCALE = 0.5f;

glm::vec3 NormalisedOrZero(const glm::vec3& v) {
  const float length = glm::length(v);
  return length < 1e-5f ? glm::vec3(0.0f) : v / length;
}

glm::vec3 Raised(glm::vec3 point, float offset) {
  point.y += offset;
  return point;
}

// The rotation that looks along a tangent with world up as up; a tangent too short to have a
// direction keeps the rotation the caller had.
glm::quat LookAlong(const glm::vec3& tangent, const glm::quat& fallback) {
  if (!(glm::length(tangent) > 1e-6f)) return fallback;
  return Quaternion::LookRotation(tangent);
}

// Exactly the same value, bit for bit: what was worked out from it then holds now.
template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

float SafeReciprocal(float value) {
  return std::abs(value) < 1e-12f ? 0.0f : 1.0f / value;
}

// The map from the world into a transform's own space (where its children's local poses live),
// composed once so that many points and rotations are brought into it without walking up the
// hierarchy for each; the same arithmetic as Transform::setPosition and setRotation.
class LocalSpace {
 public:
  static LocalSpace Of(const Transform& transform) {
    const LocalSpace parentSpace = transform.parent() != nullptr ? Of(*transform.parent()) : LocalSpace{};
    return parentSpace.Child(transform);
  }

  // The space of `child`, a transform whose parent's space this is.
  LocalSpace Child(const Transform& child) const {
    const glm::vec3& scale = child.localScale();
    const glm::quat inverse = glm::inverse(child.localRotation());
    const glm::vec3 reciprocal{SafeReciprocal(scale.x), SafeReciprocal(scale.y), SafeReciprocal(scale.z)};
    LocalSpace space;
    space._fromWorld = glm::scale(glm::mat4(1.0f), reciprocal) * glm::mat4_cast(inverse) *
                       glm::translate(glm::mat4(1.0f), -child.localPosition()) * _fromWorld;
    space._inverseRotation = inverse * _inverseRotation;
    return space;
  }

  glm::vec3 Point(const glm::vec3& world) const { return glm::vec3(_fromWorld * glm::vec4(world, 1.0f)); }
  glm::quat Rotation(const glm::quat& world) const { return glm::normalize(_inverseRotation * world); }

  const glm::mat4& fromWorld() const { return _fromWorld; }
  const glm::quat& inverseRotation() const { return _inverseRotation; }

 private:
  glm::mat4 _fromWorld{1.0f};
  glm::quat _inverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace

void WormBodyController::StartUp(Transform& followTarget, int32_t initialSegments) {
  _followTarget = &followTarget;
  if (!(_segmentLength > 0.0f)) {
    Debug::LogWarningF("WormBodyController on '{0}': _segmentLength {1} is not above 0; using 1",
                       gameObject().name(), _segmentLength);
    _segmentLength = 1.0f;
  }
  ModifySegmentCount(initialSegments);
}

Transform* WormBodyController::SegmentTransform(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(_visualSegments.size())) return nullptr;
  SkinnedSegmentController* segment = _visualSegments[static_cast<size_t>(index)].Get();
  return segment != nullptr ? &segment->transform() : nullptr;
}

void WormBodyController::ModifySegmentCount(int32_t newSegmentsCount) {
  if (!Prepare()) return;
  if (newSegmentsCount > MAX_SEGMENTS_COUNT) {
    Debug::LogWarningF("WormBodyController on '{0}': {1} segments asked, more than {2}; using {2}",
                       gameObject().name(), newSegmentsCount, MAX_SEGMENTS_COUNT);
  }
  const int32_t count = std::clamp(newSegmentsCount, MIN_SEGMENTS_COUNT, MAX_SEGMENTS_COUNT);
  _pathHistoryLength = count + 2;
  const auto wanted = static_cast<std::size_t>(count);
  _positions.reserve(wanted);
  _tangents.reserve(wanted);
  _rotations.reserve(wanted);
  _visualSegments.reserve(wanted);
  _shown.reserve(wanted);
  // Segments that go and come back start from nothing: nothing laid before holds.
  _layout.reset();
  while (_visualSegments.size() > wanted) RemoveLastSegment();
  while (_visualSegments.size() < wanted) {
    if (!AddSegment()) return;  // reported; the body stays without segments
  }
  _segmentCount = static_cast<int32_t>(_visualSegments.size());
  UpdateSegmentScales();
  _segmentsModified.Notify(_segmentCount);
}

void WormBodyController::ResetPathHistory() {
  PathSpline().Clear();
  _layout.reset();
}

const Spline& WormBodyController::Path() const {
  if (const SplineContainer* container = _splineContainer.Get()) {
    if (!container->splines().empty()) return container->splines().front();
  }
  return _ownPath;
}

Spline& WormBodyController::PathSpline() {
  if (SplineContainer* container = _splineContainer.Get()) return container->MainSpline();
  return _ownPath;
}

bool WormBodyController::Prepare() {
  if (_inert) return false;
  if (!_prepared) {
    _prepared = true;
    if (!CheckTemplate()) {
      _inert = true;
      return false;
    }
  }
  if (!_splineSegmentsContainer) {
    GameObject& visuals =
        gameObject().scene().CreateGameObject(std::string(VISUALS_CONTAINER_NAME), &transform());
    _splineSegmentsContainer = &visuals.transform();
  }
  return true;
}

bool WormBodyController::CheckTemplate() {
  if (_segmentTemplate.empty()) {
    Debug::LogErrorF(
        "WormBodyController on '{0}': no segment template in '_segmentTemplate'; the body "
        "stays without segments",
        gameObject().name());
    return false;
  }
  Engine* engine = Engine::Current();
  if (engine == nullptr || !Assets::Get(*engine).HasPrefab(_segmentTemplate)) {
    Debug::LogErrorF(
        "WormBodyController on '{0}': the segment template '{1}' in '_segmentTemplate' is "
        "not a known prefab; the body stays without segments",
        gameObject().name(), _segmentTemplate);
    return false;
  }
  return true;
}

bool WormBodyController::AddSegment() {
  Engine* engine = Engine::Current();
  GameObject* built = engine != nullptr
                          ? Assets::Get(*engine).Instantiate(_segmentTemplate, _splineSegmentsContainer.Get())
                          : nullptr;
  SkinnedSegmentController* segment =
      built != nullptr ? built->GetComponent<SkinnedSegmentController>() : nullptr;
  if (segment == nullptr) {
    if (built != nullptr) gameObject().scene().Destroy(*built);
    Debug::LogErrorF(
        "WormBodyController on '{0}': the segment template '{1}' in '_segmentTemplate' builds "
        "no SkinnedSegmentController; the body stays without segments",
        gameObject().name(), _segmentTemplate);
    _inert = true;
    return false;
  }
  built->transform().setLocalScale(glm::vec3(_segmentSizeMultiplier));
  _positions.emplace_back(0.0f);
  _tangents.emplace_back(0.0f);
  _rotations.emplace_back(1.0f, 0.0f, 0.0f, 0.0f);
  _visualSegments.emplace_back(segment);
  return true;
}

void WormBodyController::RemoveLastSegment() {
  if (SkinnedSegmentController* segment = _visualSegments.back().Get()) {
    gameObject().scene().Destroy(segment->gameObject());
  }
  _visualSegments.pop_back();
  _positions.pop_back();
  _tangents.pop_back();
  _rotations.pop_back();
}

void WormBodyController::UpdateSegmentScales() {
  const auto count = static_cast<int32_t>(_visualSegments.size());
  float s = 1.0f;
  for (int32_t i = 0; i < count; ++i) {
    float back = s;
    float middle = s;
    float front = s;
    if (count - i < TAPERED_SEGMENTS + 1) {
      middle = s - TAIL_TAPER_STEP * 0.5f;
      front = s - TAIL_TAPER_STEP;
      s -= TAIL_TAPER_STEP;
    }
    if (i == 0) back = HEAD_END_SCALE;
    if (i == count - 1) front = 0.0f;  // the tail ends in a point
    SkinnedSegmentController* segment = _visualSegments[static_cast<std::size_t>(i)].Get();
    if (segment == nullptr) continue;
    segment->SetScale(Handler::Back, back);
    segment->SetScale(Handler::Middle, middle);
    segment->SetScale(Handler::Front, front);
  }
}

void WormBodyController::LateUpdate() {
  if (_inert || _visualSegments.empty()) return;
  const Transform* head = _followTarget.Get();
  if (head == nullptr) return;
  Spline& path = PathSpline();
  RecordHead(path, *head);
  const glm::vec3 headPosition = head->position();
  // A worm lying still (the hero on foot) keeps its segments where they are: laying them along the
  // same path from the same head gives the same places, only at the cost of the arc-length queries.
  const bool relaid = !LaidAsBefore(path, headPosition);
  if (relaid) {
    PlaceSegments(path, headPosition);
    RememberLayout(path, headPosition);
  }
  UpdateVisuals(headPosition, relaid);
}

bool WormBodyController::LaidAsBefore(const Spline& path, const glm::vec3& headPosition) const {
  return _layout.has_value() && _layout->path == &path && _layout->revision == path.revision() &&
         _layout->count == _visualSegments.size() && SameBits(_layout->headPosition, headPosition) &&
         SameBits(_layout->segmentLength, _segmentLength) &&
         SameBits(_layout->yPositionOffset, _yPositionOffset);
}

void WormBodyController::RememberLayout(const Spline& path, const glm::vec3& headPosition) {
  _layout =
      Layout{&path, path.revision(), headPosition, _segmentLength, _yPositionOffset, _visualSegments.size()};
}

void WormBodyController::RecordHead(Spline& path, const Transform& head) {
  const glm::vec3 headPosition = head.position();
  if (path.empty()) {
    // A straight stub one segment long behind the head: exactly one segment length, so no knot is
    // due before the head has moved.
    path.Add(headPosition);
    path.Add(headPosition - head.forward() * _segmentLength);
    return;
  }
  path.SetKnot(0, BezierKnot{headPosition, glm::vec3(0.0f), glm::vec3(0.0f)});
  if (path.curveCount() == 0) return;
  const float first = path.CurveLength(0);
  if (!(first > _segmentLength)) return;
  // A new knot one segment length before the previous one, on the way the head has just come.
  const float u = path.CurveParameterAtLength(0, first - _segmentLength);
  path.Insert(1, path.EvaluateCurvePosition(0, u));
  while (path.count() > static_cast<std::size_t>(_pathHistoryLength)) path.RemoveLast();
}

void WormBodyController::PlaceSegments(const Spline& path, const glm::vec3& headPosition) {
  _headTangent = path.EvaluateTangent(HEAD_TANGENT_T);
  float t = 0.0f;
  bool offPath = false;
  const std::size_t count = _visualSegments.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The first segment sits half a segment behind the head, the others a whole one apart.
    const float spacing = i == 0 ? _segmentLength * 0.5f : _segmentLength;
    const SplinePoint found = path.PointAtLinearDistance(t, spacing);
    t = found.t;
    if (found.t < 1.0f) {
      _positions[i] = Raised(found.position, _yPositionOffset);
      _tangents[i] = path.EvaluateTangent(found.t);
      continue;
    }
    // The recorded track is too short (just after a reset): the chain goes on straight along the
    // track's end direction.
    _tangents[i] = path.EvaluateTangent(TAIL_TANGENT_T);
    const glm::vec3 direction = NormalisedOrZero(_tangents[i]);
    // Segment 0 has no segment before it: it keeps its spacing from the head.
    const glm::vec3 previous = i == 0 ? Raised(headPosition, _yPositionOffset) : _positions[i - 1];
    if (!offPath) {
      const glm::vec3 end = Raised(found.position, _yPositionOffset);
      _positions[i] = end + direction * (spacing - glm::distance(end, previous));
      offPath = true;
    } else {
      _positions[i] = previous + direction * _segmentLength;
    }
  }
  const float halfSegment = _segmentLength * 0.5f;
  if (t < 1.0f) {
    _tailTangent = path.EvaluateTangent(t);
    _tailPosition = Raised(path.PointAtLinearDistance(t, halfSegment).position, _yPositionOffset);
  } else {
    _tailTangent = path.EvaluateTangent(TAIL_TANGENT_T);
    _tailPosition = _positions[count - 1] + NormalisedOrZero(_tailTangent) * halfSegment;
  }
}

void WormBodyController::UpdateVisuals(const glm::vec3& headPosition, bool relaid) {
  const Transform* visuals = _splineSegmentsContainer.Get();
  if (visuals == nullptr) return;  // destroyed from outside, and the segments with it
  const std::size_t count = _visualSegments.size();
  if (relaid) {
    // A segment's ends turn toward its neighbours' rotations: each look rotation is made once.
    // (Made again from the same tangents they come out the same, so a still body keeps them.)
    for (std::size_t i = 0; i < count; ++i) _rotations[i] = LookAlong(_tangents[i], _rotations[i]);
    _headRotation = LookAlong(_headTangent, _rotations.front());
    _tailRotation = LookAlong(_tailTangent, _rotations.back());
  }

  const LocalSpace visualsSpace = LocalSpace::Of(*visuals);
  const bool spaceMoved = !SameBits(visualsSpace.fromWorld(), _shownFromWorld) ||
                          !SameBits(visualsSpace.inverseRotation(), _shownInverseRotation);
  if (spaceMoved) {
    _shownFromWorld = visualsSpace.fromWorld();
    _shownInverseRotation = visualsSpace.inverseRotation();
  }
  if (_shown.size() != count) _shown.assign(count, Shown{});  // only after the count has changed
  const bool allMoved = relaid || spaceMoved;
  for (std::size_t i = 0; i < count; ++i) {
    SkinnedSegmentController* segment = _visualSegments[i].Get();
    if (segment == nullptr) continue;
    Transform& segmentTransform = segment->transform();
    const glm::quat& rotation = _rotations[i];
    Shown& shown = _shown[i];
    // Left as the body put it, with nothing it shows moved since: posing and bending it again would
    // write the same numbers.
    const bool kept = !allMoved && SameBits(segmentTransform.localPosition(), shown.localPosition) &&
                      SameBits(segmentTransform.localRotation(), shown.localRotation) &&
                      SameBits(segmentTransform.localScale(), shown.localScale);
    if (!kept) {
      segmentTransform.setLocalPosition(visualsSpace.Point(_positions[i]));
      segmentTransform.setLocalRotation(visualsSpace.Rotation(rotation));
      shown = Shown{segmentTransform.localPosition(), segmentTransform.localRotation(),
                    segmentTransform.localScale(), false};
    }
    // Bending is what costs; a segment out of view only needs its own pose (and is bent when it
    // comes into view).
    if (shown.bent || !segment->IsVisible()) continue;
    shown.bent = true;

    const LocalSpace segmentSpace = visualsSpace.Child(segmentTransform);
    const bool first = i == 0;
    const glm::vec3& previousPoint = first ? headPosition : _positions[i - 1];
    const glm::quat& previousRotation = first ? _headRotation : _rotations[i - 1];
    segment->SetLocalPositionAndRotation(
        Handler::Back, segmentSpace.Point((_positions[i] + previousPoint) * 0.5f),
        segmentSpace.Rotation(Quaternion::Lerp(rotation, previousRotation, 0.5f)));

    const bool last = i + 1 == count;
    const glm::vec3& nextPoint = last ? _tailPosition : _positions[i + 1];
    const glm::quat& nextRotation = last ? _tailRotation : _rotations[i + 1];
    segment->SetLocalPositionAndRotation(
        Handler::Front, segmentSpace.Point((_positions[i] + nextPoint) * 0.5f),
        segmentSpace.Rotation(Quaternion::Lerp(rotation, nextRotation, 0.5f)));
  }
}

}  // namespace burrow
