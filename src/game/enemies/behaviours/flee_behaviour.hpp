#pragma once
// Runs away from the hero once hurt enough, slowing from its flee speed to its wander speed as it
// gets away, until the hero is beyond the flee end radius.

#include <glm/vec3.hpp>

#include "game/enemies/behaviours/base_behaviour.hpp"

namespace burrow {

class FleeBehaviour final : public BaseBehaviour {
 public:
  // Added when fleeStartRadius > 0, fleeEndRadius > 0 and maxFleeSpeed > 0.
  static void TryAddBehaviour(List& list, BehaviourDataClass& data);

  // The speed at `distanceToHero`: fleeSpeed at the start radius, wanderSpeed at the end radius,
  // linear between; fleeSpeed throughout when the radii are equal (no span to slow down over).
  static float Speed(float fleeSpeed, float wanderSpeed, float fleeStartRadius, float fleeEndRadius,
                     float distanceToHero);

  explicit FleeBehaviour(BehaviourDataClass& data);

  bool IsBehaviourActive(float time, float deltaTime) override;
  void DoFixedUpdate(float time, float deltaTime) override;
  void OnBehaviourReset() override { _fleeing = false; }

  bool IsFleeing() const { return _fleeing; }
  const glm::vec3& FleeDestination() const { return _fleeDestination; }

 private:
  // Straight away from the hero if the mesh is there, else past him, else somewhere in the
  // spawner's wander circle.
  glm::vec3 FindDestination() const;

  float _fleeStartRadiusSquared = 0.0f;
  bool _fleeing = false;
  glm::vec3 _fleeDestination{0.0f};
};

}  // namespace burrow
