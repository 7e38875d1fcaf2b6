#pragma once
// Where the worm may come up: searches of the navigation mesh's worm area (the sand) around a point,
// by sampling points along fixed directions and projecting each onto the area. Used where the worm
// surfaces for its underground attack and where it lands when it pops back out.
//
// Each search makes at most DIRECTIONS × SAMPLES projections (plus one line of SAMPLES for the
// destination check), whatever the mesh, so its cost is bounded.

#include <optional>

#include <glm/vec3.hpp>

#include "game/worm/nav_mesh_area.hpp"

namespace burrow {

class NavMesh;

class WormPositionSearch {
 public:
  static constexpr int DIRECTIONS = 36;
  static constexpr float DIRECTION_STEP_DEGREES = 10.0f;
  static constexpr int SAMPLES = 30;
  // How far from a sample the area may be for the sample to count (units).
  static constexpr float SAMPLE_DISTANCE = 0.5f;
  static constexpr float START_BOUND = 1000.0f;

  // `mesh` must outlive the search.
  explicit WormPositionSearch(const NavMesh& mesh, int areaMask = NavMeshArea::Worm)
      : _mesh(mesh), _areaMask(areaMask) {}

  // The sample projected onto the area, when the area lies within SAMPLE_DISTANCE.
  std::optional<glm::vec3> Project(const glm::vec3& point) const;

  // The projection closest to `source` among samples along 36 directions out to `radius`, pushed on
  // by its own offset from the source (so the worm comes up clear of the edge); `source` itself when
  // nothing projects.
  glm::vec3 ClosestValidPosition(const glm::vec3& source, float radius) const;

  struct Destination {
    glm::vec3 position{0.0f};
    // False when neither the straight way nor any direction of the fan stays on the area (the
    // destination is then given back unchecked).
    bool valid = true;
  };
  // `destination` when the straight way from `from` stays on the area; otherwise the end of the
  // first direction of a fan (starting from the way back) that does, at the same length.
  Destination ValidDestination(const glm::vec3& from, const glm::vec3& destination) const;

 private:
  const NavMesh& _mesh;
  int _areaMask;
};

}  // namespace burrow
