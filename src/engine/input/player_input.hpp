#pragma once
// The player's controls as the game reads them: the one dynamic joystick that the desktop shell
// feeds from mouse and keys (a phone build from touch), or a script in headless runs. The stick's
// frame begins at the start of every engine frame, before any behaviour runs, so every reader in a
// frame sees the same values.

#include <optional>

#include "engine/core/engine_service.hpp"
#include "engine/input/dynamic_joystick.hpp"
#include "engine/input/joystick_script.hpp"

namespace burrow {

class Engine;

class PlayerInput final : public EngineService {
 public:
  // The engine's player input, added on first use.
  static PlayerInput& Get(Engine& engine);

  // First in the frame-start hook: the stick is settled before anything reads it.
  int Order() const override { return -1000; }
  void OnFrameStart(Engine& engine) override;

  // What the game reads.
  const IJoystick& stick() const { return *_joystick; }
  // What the platform layer feeds (pointer events, held keys) and draws.
  DynamicJoystick& joystick() { return *_joystick; }
  // A platform layer that keeps its own joystick (it must outlive the engine) hands it over here;
  // the service then begins its frames instead of the one it holds.
  void Attach(DynamicJoystick& joystick) { _joystick = &joystick; }

  // Drives the stick from `script`, on unscaled seconds counted from the next frame; replaces any
  // script playing. Touch and keys still win while a finger is down.
  void PlayScript(JoystickScript script);
  bool playingScript() const { return _script.has_value() && !_script->finished(); }

 private:
  DynamicJoystick _own;
  DynamicJoystick* _joystick = &_own;
  std::optional<JoystickScript> _script;
  std::optional<double> _scriptStart;  // unscaled time of the script's first frame
};

}  // namespace burrow
