#pragma once
// The primitive shapes at unit size, centred on the origin, which a renderer's matrix stretches to
// its box: box 1 x 1 x 1; sphere of diameter 1; cylinder 1 wide and 1 tall along Y with flat ends;
// plane 1 x 1 on XZ facing up; disc of diameter 1 on XZ facing up. A capsule keeps round ends
// whatever its proportions, so it is drawn from parts: a Tube (the cylinder's open side) between
// two spheres squashed to the cap height (see CapsuleParts). The Capsule mesh itself is the unit
// capsule of equal height and width, which is a sphere.

#include "app/shell/mesh_data.hpp"

namespace burrow {

enum class PrimitiveShape { Box = 0, Sphere = 1, Capsule = 2, Cylinder = 3, Plane = 4, Disc = 5, Tube = 6 };

// Where the parts of a capsule of `size` (height along y) sit inside its unit box: each cap is the
// unit sphere scaled by (1, capScaleY, 1) and moved by +-capOffsetY; the tube is scaled by
// (1, tubeScaleY, 1). Heights shorter than the width give a squashed sphere and no tube.
struct CapsuleParts {
  float capScaleY = 1.0f;
  float capOffsetY = 0.0f;
  float tubeScaleY = 0.0f;
};

class PrimitiveMeshes {
 public:
  static constexpr int kShapeCount = 7;
  // `segments` is the number of steps around round shapes (at least 3).
  static MeshData Build(PrimitiveShape shape, int segments = 24);
  // Half sizes of the shape's bounding box.
  static glm::vec3 HalfExtents(PrimitiveShape shape);
  static CapsuleParts Capsule(const glm::vec3& size);
};

}  // namespace burrow
