/*
 * Computes the points of a rope: x and z advance evenly along the course, while the height follows
 * two blended curves.
 */
#include "game/harpoons/harpoon_rope.hpp"

#include "engine/curves/animation_curve.hpp"

namespace burrow {

float HarpoonRope::Evaluate(const AnimationCurve& curve, float x) {
  return curve.length() == 0 ? x : curve.Evaluate(x);
}

void HarpoonRope::Sample(const glm::vec3& source, const glm::vec3& target, float reach,
                         const AnimationCurve& from, const AnimationCurve& to, float blend,
                         std::span<glm::vec3> samples) {
  // Also keeps `last` from being 0 in the division below.
  if (samples.size() < 2) return;
  const glm::vec3 course = target - source;
  const float last = static_cast<float>(samples.size() - 1);
  for (size_t i = 0; i < samples.size(); ++i) {
    const float u = reach * static_cast<float>(i) / last;
    const float low = Evaluate(from, u);
    // With from(u) = 0.2, to(u) = 0.6 and blend 0.25, shape is 0.3.
    const float shape = low + blend * (Evaluate(to, u) - low);
    samples[i] = glm::vec3(source.x + course.x * u, source.y + course.y * shape, source.z + course.z * u);
  }
}

}  // namespace burrow
