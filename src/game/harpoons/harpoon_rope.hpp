#pragma once
// The shape of a harpoon rope: a straight course over the ground from the launcher towards the
// target, with a height profile given by curves along its length. The rope reaches a fraction of
// the way out (its reach) and its profile blends from one curve to another as it flies.

#include <span>

#include <glm/vec3.hpp>

namespace burrow {

class AnimationCurve;

class HarpoonRope {
 public:
  // The curve at `x`; a curve without keys is the straight line y = x, so a rope missing its
  // curves still runs from the launcher to the target.
  static float Evaluate(const AnimationCurve& curve, float x);

  // Fills `samples` (at least two) from `source` towards `target`: sample i lies at
  // u = reach × i / (N − 1) along the course, at height source.y + (target.y − source.y) × shape(u),
  // shape = from(u) + blend × (to(u) − from(u)). Fewer than two samples are left as they are.
  static void Sample(const glm::vec3& source, const glm::vec3& target, float reach,
                     const AnimationCurve& from, const AnimationCurve& to, float blend,
                     std::span<glm::vec3> samples);
};

}  // namespace burrow
