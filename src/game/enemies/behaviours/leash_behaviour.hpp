#pragma once
// Keeps the enemy near its spawner: once it has been outside the leash circle for the row's
// countdown it walks back to a point of its wander circle, whatever the hero does.

#include <glm/vec3.hpp>

#include "game/enemies/behaviours/base_behaviour.hpp"

namespace burrow {

class LeashBehaviour final : public BaseBehaviour {
 public:
  // Tries for a leash destination on the mesh before settling for one off it.
  static constexpr int MAX_DESTINATION_ATTEMPTS = 16;

  // Added when leashCountdown >= 0 and maxLeashSpeed > 0. Reads the agent's stopping distance, so it
  // is built before the melee behaviour lowers it.
  static void TryAddBehaviour(List& list, BehaviourDataClass& data);

  explicit LeashBehaviour(BehaviourDataClass& data);

  bool IsBehaviourActive(float time, float deltaTime) override;
  void DoFixedUpdate(float time, float deltaTime) override;
  void OnBehaviourReset() override;

  bool IsLeashing() const { return _leashing; }
  const glm::vec3& LeashDestination() const { return _leashDestination; }

 private:
  void ClearCountdown();
  // A point of the wander circle the agent can stand on (sampled as wander samples), else any
  // point of the circle.
  glm::vec3 PickDestination() const;
  // The walk has come to the end of its path (the destination, or as near as the mesh allows).
  bool WalkEnded() const;

  glm::vec3 _spawnerCentre{0.0f};
  float _leashRadiusSquared = 0.0f;
  float _stoppingDistanceSquared = 0.0f;
  float _wanderRadius = 0.0f;
  bool _countdownStarted = false;
  float _countdownEndTime = 0.0f;
  bool _leashing = false;
  bool _walkStarted = false;
  bool _walkRefused = false;
  glm::vec3 _leashDestination{0.0f};
};

}  // namespace burrow
