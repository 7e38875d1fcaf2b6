/*
 * Finds or creates the engine's input service and, at frame start, advances a script before the
 * joystick begins its frame.
 */
#include "engine/input/player_input.hpp"

#include <utility>

#include "engine/core/engine.hpp"

namespace burrow {

PlayerInput& PlayerInput::Get(Engine& engine) {
  if (PlayerInput* input = engine.GetService<PlayerInput>()) return *input;
  return engine.AddService<PlayerInput>();
}

void PlayerInput::PlayScript(JoystickScript script) {
  script.Rewind();
  _script = std::move(script);
  // With no start time, the next frame becomes the new script's zero.
  _scriptStart.reset();
}

void PlayerInput::OnFrameStart(Engine& engine) {
  if (_script) {
    const double now = engine.time().unscaledTime();
    if (!_scriptStart) _scriptStart = now;
    _script->Advance(now - *_scriptStart, *_joystick);
  }
  _joystick->BeginFrame();
}

}  // namespace burrow
