#pragma once
// Walks its object's NavMeshAgent by stick input, as the hero is steered: every frame the scripted
// timeline feeds the on-screen joystick (held at `_axes` from `_holdFrom` until `_holdUntil` seconds
// of unscaled time), and while the stick is pressed the agent moves along the ground by
// (horizontal, 0, vertical) × speed × delta time, sliding along walls.

#include <glm/vec2.hpp>

#include "engine/input/dynamic_joystick.hpp"
#include "engine/input/joystick_script.hpp"
#include "engine/scene/behaviour.hpp"

namespace burrow {

class StickPilot final : public Behaviour {
 public:
  // Scene values.
  glm::vec2 _axes{0.0f, 1.0f};
  float _holdFrom = 0.0f;
  float _holdUntil = 1.0f;
  float _speed = 4.0f;

  const DynamicJoystick& joystick() const { return _joystick; }
  // Frames in which the stick was pressed.
  int pressedFrames() const { return _pressedFrames; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  DynamicJoystick _joystick;
  JoystickScript _script;
  int _pressedFrames = 0;
};

}  // namespace burrow
