/*
 * Moves an object along a spline by distance travelled rather than by time. Awake builds the path
 * and speed curve from the scene values, and Update adds this frame's distance, wraps or stops at
 * the end, then places and turns the object.
 */
#include "content/engine_test/spline_mover.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

void SplineMover::Awake() {
  _spline.Clear();
  for (const glm::vec3& point : _points) _spline.Add(point);
  std::vector<Keyframe> keys;
  for (const glm::vec2& key : _speedKeys) keys.push_back(Keyframe{key.x, key.y, 0.0f, 0.0f});
  _speedCurve = AnimationCurve(keys);
  if (_spline.curveCount() == 0) {
    Debug::LogWarningF("{0}: a SplineMover needs at least two points", gameObject().name());
    _finished = true;
    return;
  }
  transform().setPosition(_spline.EvaluatePosition(0.0f));
}

float SplineMover::progress() const {
  const float length = _spline.Length();
  return length > 0.0f ? std::clamp(_travelled / length, 0.0f, 1.0f) : 0.0f;
}

void SplineMover::Update() {
  if (_finished) return;
  const float length = _spline.Length();
  // With zero length the loop below would never end for a looping mover.
  if (!(length > 0.0f)) {
    _finished = true;
    return;
  }
  const float multiplier = _speedKeys.empty() ? 1.0f : std::max(0.0f, _speedCurve.Evaluate(progress()));
  _travelled += _speed * multiplier * Engine::Current()->time().deltaTime();
  // One long frame may finish several passes: on a path of length 10, 23 units give two laps and
  // leave 3.
  while (_travelled >= length) {
    ++_laps;
    if (!_loop) {
      _travelled = length;
      _finished = true;
      break;
    }
    _travelled -= length;
  }
  const float t = _travelled / length;
  transform().setPosition(_spline.EvaluatePosition(t));
  const glm::vec3 tangent = _spline.EvaluateTangent(t);
  // Only the level part of the tangent steers, so the object stays upright and keeps its heading
  // on a vertical stretch.
  if (tangent.x != 0.0f || tangent.z != 0.0f) {
    transform().LookAt(transform().position() + glm::vec3(tangent.x, 0.0f, tangent.z));
  }
}

}  // namespace burrow
