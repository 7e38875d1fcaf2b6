#pragma once
// The see-through stand-ins of effects as coloured triangles in world space: ribbons through
// points (line renderers, trails) turned to face the camera, camera-facing sprites (particles),
// and flat discs with a brighter rim (ground decals, range rings).

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/shell/gl_renderer.hpp"

namespace burrow {

struct RibbonPoint {
  glm::vec3 position;
  float width;  // world units across
  glm::vec4 color;
};

class EffectGeometry {
 public:
  // Two triangles per segment between consecutive points; points closer than a hair are merged.
  // Fewer than two distinct points give nothing.
  static void Ribbon(const std::vector<RibbonPoint>& points, const glm::vec3& cameraPosition,
                     std::vector<ColorVertex>& out);
  // A round (octagonal) sprite of `size` across, centred at `center`, in the plane of the camera's
  // right and up.
  static void Sprite(const glm::vec3& center, float size, const glm::vec4& color,
                     const glm::vec3& cameraRight, const glm::vec3& cameraUp, std::vector<ColorVertex>& out);
  // The ellipse inscribed in the unit square (x, y in -0.5..0.5, z = 0) mapped by `unitToWorld`:
  // filled faintly, with a rim band of full colour.
  static void Disc(const glm::mat4& unitToWorld, const glm::vec4& color, std::vector<ColorVertex>& out,
                   int segments = 40);
};

}  // namespace burrow
