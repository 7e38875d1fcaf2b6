#pragma once
// Turns a character that is no enemy (a survivor waiting at camp) to face the hero while he is near.

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace burrow {

class SurvivorBehaviour final : public Behaviour {
 public:
  // Scene data, in declaration order.
  Ref<Transform> _heroTransform;
  // Units (three-dimensional distance).
  float _detectionRadius = 5.0f;
  // Lerp factor per second.
  float _rotationSpeed = 5.0f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace burrow
