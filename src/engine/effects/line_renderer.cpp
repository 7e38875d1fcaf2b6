/*
 * Stores a line's points and gives them out raw, in world space or as bounds. Points are kept as
 * they were set; _useWorldSpace decides on reading whether the transform is applied. The position
 * count must be set before points are written, since neither setter grows the list.
 */
#include "engine/effects/line_renderer.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/log/debug.hpp"
#include "engine/math/mathf.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

LineRenderer::LineRenderer() : RibbonRenderer(RendererKind::Line) {}

void LineRenderer::setPositionCount(int count) {
  // Growing appends zero points and keeps the existing ones; shrinking drops points from the end.
  _positions.resize(static_cast<size_t>(std::max(0, count)), glm::vec3(0.0f));
}

bool LineRenderer::CheckIndex(int index, const char* operation) const {
  if (index >= 0 && index < positionCount()) return true;
  // One flag serves reads and writes alike, so only the first bad index is logged and later ones
  // fail silently.
  if (!_indexReported) {
    _indexReported = true;
    Debug::LogErrorF("LineRenderer '{0}': {1} index {2} is out of bounds (positionCount is {3}).",
                     gameObject().name(), operation, index, positionCount());
  }
  return false;
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  if (CheckIndex(index, "SetPosition")) _positions[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  return CheckIndex(index, "GetPosition") ? _positions[static_cast<size_t>(index)] : glm::vec3(0.0f);
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
  // Surplus input is ignored, and with too few points the remaining ones keep their old values.
  const size_t count = std::min(positions.size(), _positions.size());
  std::copy_n(positions.begin(), count, _positions.begin());
}

int LineRenderer::GetPositions(std::vector<glm::vec3>& out) const {
  out.assign(_positions.begin(), _positions.end());
  return positionCount();
}

glm::vec3 LineRenderer::WorldPosition(int index) const {
  const glm::vec3 point = GetPosition(index);
  return _useWorldSpace ? point : transform().TransformPoint(point);
}

Bounds LineRenderer::bounds() const {
  if (_positions.empty()) return Bounds{transform().position(), glm::vec3(0.0f)};
  // Starting from inverted infinities lets the first point set both corners.
  glm::vec3 low(HUGE_VALF);
  glm::vec3 high(-HUGE_VALF);
  for (size_t i = 0; i < _positions.size(); ++i) {
    const glm::vec3 at = _useWorldSpace ? _positions[i] : transform().TransformPoint(_positions[i]);
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  // Added after the transform, so the object's scale does not affect it here: points at x 0 and 3
  // with a half width of 0.5 span -0.5 to 3.5.
  const glm::vec3 half(HalfMaxWidth());
  return Bounds::FromMinMax(low - half, high + half);
}

}  // namespace burrow
