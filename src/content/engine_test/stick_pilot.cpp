/*
 * Plays a scripted stick hold into a joystick and moves the agent by what the joystick reports.
 */
#include "content/engine_test/stick_pilot.hpp"

#include "engine/core/engine.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

void StickPilot::Awake() {
  _script = JoystickScript();
  _script.Hold(_holdFrom, _axes).Release(_holdUntil);
}

void StickPilot::Update() {
  const Time& time = Engine::Current()->time();
  _script.Advance(time.unscaledTime(), _joystick);
  _joystick.BeginFrame();
  if (!_joystick.pressed()) return;
  ++_pressedFrames;
  // The script runs on unscaled time but movement on scaled time, so a paused game still counts
  // pressed frames without moving.
  if (auto* agent = GetComponent<NavMeshAgent>()) {
    const glm::vec3 direction(_joystick.horizontal(), 0.0f, _joystick.vertical());
    agent->Move(direction * _speed * time.deltaTime());
  }
}

}  // namespace burrow
