#pragma once
// Moves its object along a smooth path through given points (a Spline with automatic tangents) at a
// speed in world units per second, scaled along the way by a speed curve over the path's progress
// (0 at the start, 1 at the end). A looping mover starts over at the end; a one-way mover stops
// there.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/curves/animation_curve.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/splines/spline.hpp"

namespace burrow {

class SplineMover final : public Behaviour {
 public:
  // Scene values. `_speedKeys` are (progress, multiplier) keys of the speed curve; none: 1 throughout.
  std::vector<glm::vec3> _points;
  float _speed = 4.0f;
  bool _loop = false;
  std::vector<glm::vec2> _speedKeys;

  const Spline& spline() const { return _spline; }
  // Progress along the current pass, 0..1.
  float progress() const;
  // Passes completed (a looping mover keeps counting).
  int laps() const { return _laps; }
  bool finished() const { return _finished; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Spline _spline;
  AnimationCurve _speedCurve;
  float _travelled = 0.0f;  // along the current pass, world units
  int _laps = 0;
  bool _finished = false;
};

}  // namespace burrow
