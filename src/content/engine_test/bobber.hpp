#pragma once
// Floats its object up and down for ever: a looping tween of the local height from where it starts
// to `_height` above, `_period` seconds each way, eased in and out so it slows at both ends. The
// tween is bound to the object and dies with it.

#include "engine/scene/behaviour.hpp"

namespace burrow {

class Bobber final : public Behaviour {
 public:
  // Scene values.
  float _height = 1.0f;
  float _period = 1.0f;

 protected:
  void Start() override;
};

}  // namespace burrow
