#pragma once
// Ambles about the spawner: every few seconds (the row's wander timer) a new point of the wander
// circle the mesh has, walked to at the model's wander speed, turning smoothly to face it.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/enemies/behaviours/base_behaviour.hpp"

namespace burrow {

class WanderBehaviour final : public BaseBehaviour {
 public:
  static constexpr int MAX_DESTINATION_ATTEMPTS = 99;

  // Added when maxWanderSpeed > 0.
  static void TryAddBehaviour(List& list, BehaviourDataClass& data);

  explicit WanderBehaviour(BehaviourDataClass& data);

  // Always.
  bool IsBehaviourActive(float, float) override { return true; }
  void DoFixedUpdate(float time, float deltaTime) override;
  // A new destination is chosen the next time it runs.
  void OnBehaviourReset() override { _nextDestinationTime = 0.0f; }

  const glm::vec3& NextDestination() const { return _nextDestination; }
  float NextDestinationTime() const { return _nextDestinationTime; }

 private:
  void FindDestination();
  void AimAtDestination();

  glm::vec3 _centre{0.0f};
  float _wanderRadius = 0.0f;
  float _wanderRadiusSquared = 0.0f;
  float _rotationSpeed = 0.0f;
  float _nextDestinationTime = 0.0f;
  glm::vec3 _nextDestination{0.0f};
  glm::quat _targetLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace burrow
