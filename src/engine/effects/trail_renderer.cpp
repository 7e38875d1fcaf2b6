/*
 * Keeps a time-ordered list of the places an object has passed and drops them as they age. Each
 * frame AdvanceFrame forgets faded points first and then, if emitting, lays a new one once the
 * object is far enough from _lastRecorded.
 */
#include "engine/effects/trail_renderer.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/engine.hpp"
#include "engine/math/mathf.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

TrailRenderer::TrailRenderer() : RibbonRenderer(RendererKind::Trail) {}

void TrailRenderer::setTime(float seconds) {
  _time = seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f;
}

void TrailRenderer::setMinVertexDistance(float distance) {
  _minVertexDistance = distance > 0.0f && std::isfinite(distance) ? distance : 0.0f;
}

double TrailRenderer::Now() const {
  const Engine* engine = Engine::Current();
  // With no current engine the time reads 0.
  return engine ? engine->time().time() : 0.0;
}

void TrailRenderer::Clear() {
  _points.clear();
  _lastRecorded.reset();
}

// Skips both the distance and the emitting check, but moves _lastRecorded, so the next automatic
// point is measured from here.
void TrailRenderer::AddPosition(const glm::vec3& worldPosition) {
  _points.push_back(Point{worldPosition, Now()});
  _lastRecorded = worldPosition;
}

glm::vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return transform().position();
  return _points[static_cast<size_t>(index)].position;
}

int TrailRenderer::GetPositions(std::vector<glm::vec3>& out) const {
  out.clear();
  for (const Point& point : _points) out.push_back(point.position);
  return static_cast<int>(out.size());
}

// Stops at the first point still young enough, which relies on _points being in order of time.
void TrailRenderer::Forget(double now) {
  auto kept = _points.begin();
  while (kept != _points.end() && now - kept->time >= static_cast<double>(_time)) ++kept;
  _points.erase(_points.begin(), kept);
}

void TrailRenderer::AdvanceFrame(const Time& time) {
  const double now = time.time();
  // Runs before the emitting check so that old points still fade after emission is switched off.
  Forget(now);
  if (!_emitting || _time <= 0.0f) return;
  const glm::vec3 here = transform().position();
  // After Clear there is no last place, so a point is laid at once.
  if (_lastRecorded && glm::distance(*_lastRecorded, here) < _minVertexDistance) return;
  _points.push_back(Point{here, now});
  _lastRecorded = here;
}

Bounds TrailRenderer::bounds() const {
  // Starting from the object covers the ribbon's stretch to it and gives a valid box with no
  // points.
  glm::vec3 low = transform().position();
  glm::vec3 high = low;
  for (const Point& point : _points) {
    low = glm::min(low, point.position);
    high = glm::max(high, point.position);
  }
  const glm::vec3 half(HalfMaxWidth());
  return Bounds::FromMinMax(low - half, high + half);
}

}  // namespace burrow
