#pragma once
// Sends its object's NavMeshAgent to a destination once it starts, and notes when it first arrived
// (within the agent's stopping distance), so a run can tell how long the walk took.

#include <optional>

#include <glm/vec3.hpp>

#include "engine/scene/behaviour.hpp"

namespace burrow {

class WalkToPoint final : public Behaviour {
 public:
  // Scene values.
  glm::vec3 _destination{0.0f};

  // Whether SetDestination accepted the destination (false: off the mesh or no ground near it).
  bool accepted() const { return _accepted; }
  // Game time of the first frame the agent had arrived; nothing until then.
  std::optional<double> arrivedAt() const { return _arrivedAt; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  bool _accepted = false;
  std::optional<double> _arrivedAt;
};

}  // namespace burrow
