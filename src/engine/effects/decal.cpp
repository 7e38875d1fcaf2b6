/*
 * Computes a decal's tint, world bounds and box matrix from its size, pivot and fade.
 */
#include "engine/effects/decal.hpp"

#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/mathf.hpp"

namespace burrow {

Decal::Decal() : Renderer(RendererKind::Decal) {}

void Decal::setSize(const glm::vec3& size) {
  _size = glm::abs(size);
}

void Decal::setFadeFactor(float fade) {
  _fadeFactor = std::isnan(fade) ? 0.0f : Mathf::Clamp01(fade);
}

Color Decal::drawColor() const {
  Color c = color();
  c.a *= _fadeFactor;
  return c;
}

Bounds Decal::bounds() const {
  return TransformBounds(objectToWorldMatrix(), _pivot, _size * 0.5f);
}

glm::mat4 Decal::localToWorldMatrix() const {
  // Applied right to left: with size (2, 4, 1) and pivot (1, 0, 0), unit corner (0.5, 0.5, 0.5)
  // becomes (2, 2, 0.5) before the object's own matrix.
  return glm::scale(glm::translate(objectToWorldMatrix(), _pivot), _size);
}

}  // namespace burrow
