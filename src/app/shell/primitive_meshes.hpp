#pragma once
// The primitive shapes at their standard sizes, which renderers scale with their transform:
// box 1 x 1 x 1; sphere of diameter 1; capsule and cylinder 1 wide and 2 tall along Y; plane
// 10 x 10 on XZ facing up; disc of diameter 1 on XZ facing up. All centred on the origin.

#include "app/shell/mesh_data.hpp"

namespace burrow {

enum class PrimitiveShape { Box = 0, Sphere = 1, Capsule = 2, Cylinder = 3, Plane = 4, Disc = 5 };

class PrimitiveMeshes {
 public:
  static constexpr int kShapeCount = 6;
  // `segments` is the number of steps around round shapes (at least 3).
  static MeshData Build(PrimitiveShape shape, int segments = 24);
  // Half sizes of the shape's bounding box (for culling).
  static glm::vec3 HalfExtents(PrimitiveShape shape);
};

}  // namespace burrow
