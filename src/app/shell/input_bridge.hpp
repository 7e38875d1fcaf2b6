#pragma once
// Desktop input as the phone game expects it: the left mouse button is the finger (press and drag
// steer the dynamic joystick, a click taps UI buttons), WASD and the arrow keys hold the stick, Esc
// or closing the window asks to quit.

#include <glm/vec2.hpp>

union SDL_Event;

namespace burrow {

class DynamicJoystick;
class PointerRouter;
class Window;

class InputBridge {
 public:
  InputBridge(PointerRouter& router, DynamicJoystick& joystick) : _router(&router), _joystick(&joystick) {}

  // Handles every pending window event. Returns true once the player asked to quit.
  bool Poll(const Window& window);
  // Reads the held direction keys into the joystick; call once per frame before BeginFrame.
  void UpdateKeys();

  bool quitRequested() const { return _quit; }

 private:
  void Handle(const SDL_Event& event, const Window& window);
  // Window coordinates (origin top-left) to screen pixels (origin bottom-left).
  static glm::vec2 ToScreen(int x, int y, const Window& window);

  PointerRouter* _router;
  DynamicJoystick* _joystick;
  bool _quit = false;
};

}  // namespace burrow
