/*
 * Finds places on the navigation mesh by sampling points along a fan of flat directions. Both
 * searches rely on Project, which snaps a point to the mesh within SAMPLE_DISTANCE or returns
 * nothing.
 */
#include "game/worm/worm_position_search.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/mathf.hpp"
#include "engine/navigation/nav_mesh.hpp"

namespace burrow {
namespace {

glm::vec3 Direction(float degrees) {
  const float radians = degrees * Mathf::Deg2Rad;
  return {std::cos(radians), 0.0f, std::sin(radians)};
}

}  // namespace

std::optional<glm::vec3> WormPositionSearch::Project(const glm::vec3& point) const {
  if (auto hit = _mesh.SamplePosition(point, SAMPLE_DISTANCE, _areaMask)) return hit->position;
  return std::nullopt;
}

glm::vec3 WormPositionSearch::ClosestValidPosition(const glm::vec3& source, float radius) const {
  float bestDistance = START_BOUND;
  std::optional<glm::vec3> best;
  for (int d = 0; d < DIRECTIONS; ++d) {
    const glm::vec3 direction = Direction(static_cast<float>(d) * DIRECTION_STEP_DEGREES);
    for (int k = 0; k < SAMPLES; ++k) {
      // Sample 0 is the source itself, and the last one lies one step short of the radius.
      const auto projected = Project(source + direction * (static_cast<float>(k) * radius / SAMPLES));
      if (!projected) continue;
      const float distance = glm::distance(*projected, source);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = projected;
      }
    }
  }
  if (!best) return source;
  // Goes as far again beyond the hit: source x 10 and hit x 12 give x 14. This final point is not
  // projected itself.
  return *best + (*best - source);
}

WormPositionSearch::Destination WormPositionSearch::ValidDestination(const glm::vec3& from,
                                                                     const glm::vec3& destination) const {
  const glm::vec3 offset = destination - from;
  const float length = glm::length(offset);
  const float step = length / SAMPLES;
  // A zero length would divide by zero, so every sample then tests the start point.
  const glm::vec3 way = length > 0.0f ? offset / length : glm::vec3(0.0f);
  bool straight = true;
  for (int k = 0; k < SAMPLES && straight; ++k)
    straight = Project(from + way * (static_cast<float>(k) * step)).has_value();
  if (straight) return {destination, true};

  // The fan starts from the way back, so the worm rather lands behind itself than across a shore.
  const float back = std::atan2(-offset.z, -offset.x) * Mathf::Rad2Deg;
  // The first direction whose samples all project wins, even if a later one would end nearer to
  // the destination. Its last projected point is returned, one step short of the full length
  // before snapping.
  for (int j = 0; j < DIRECTIONS; ++j) {
    const glm::vec3 direction = Direction(back + DIRECTION_STEP_DEGREES * static_cast<float>(j));
    std::optional<glm::vec3> last;
    for (int k = 0; k < SAMPLES; ++k) {
      last = Project(from + direction * (static_cast<float>(k) * step));
      if (!last) break;
    }
    if (last) return {*last, true};
  }
  // False tells the caller that neither the straight way nor the fan worked; the destination comes
  // back unchanged.
  return {destination, false};
}

}  // namespace burrow
