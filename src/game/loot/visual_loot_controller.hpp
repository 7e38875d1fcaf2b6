#pragma once
// The model inside a loot object: it grows in when the loot appears, spins and bobs while it lies,
// rises in an arc while it flies to the hero, and shrinks when it is picked up. Only the model
// moves; the loot object itself stays where the loot controller puts it.

#include "engine/curves/animation_curve.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace burrow {

class VisualLootController final : public Behaviour {
 public:
  // Scene data, in declaration order.
  // Seconds of the grow-in and of the shrink at pick-up; 0 or less jumps at once.
  float _scaleDuration = 0.25f;
  // Progress (0..1) of a scale change against time (0..1).
  AnimationCurve _scaleCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  Ref<Transform> _model;
  // Degrees per second about the vertical axis.
  float _rotationSpeed = 120.0f;
  // Radians per second of the bob, and its height in local units.
  float _moveSpeed = 3.0f;
  float _moveAmplitude = 0.08f;
  // How high the flight to the hero rises at its middle, in local units.
  float _arcHeight = 0.8f;

  // The shrink to nothing.
  void LootCollected();
  // How far the flight to the hero has come, 0 (where it lay) to 1 (at the hero).
  void SetFlightProgress(float progress);

  // The model's scale factor now (1 once grown in).
  float ModelScale() const { return _scale; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void TakeBaseHeight(const Transform& model);
  void StartScale(float to);
  void AdvanceScale(float deltaTime);

  float _baseHeight = 0.0f;
  bool _baseHeightTaken = false;
  float _scale = 0.0f;
  float _scaleFrom = 0.0f;
  float _scaleTo = 1.0f;
  float _scaleElapsed = 0.0f;
  float _arcOffset = 0.0f;
};

}  // namespace burrow
