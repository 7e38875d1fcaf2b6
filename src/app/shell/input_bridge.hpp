#pragma once
// Desktop input as the phone game expects it: the left mouse button is the finger (press and drag
// steer the dynamic joystick, a click taps UI buttons), WASD and the arrow keys hold the stick, Esc
// or closing the window asks to quit.

#include <cstdint>

#include <glm/vec2.hpp>

union SDL_Event;

namespace burrow {

class DynamicJoystick;
class PointerRouter;
class Window;

// How mouse coordinates (window units, origin top-left) map to screen pixels (origin bottom-left),
// which differ on high-density displays.
struct PointerSpace {
  int windowWidth = 1;
  int windowHeight = 1;
  int drawableWidth = 1;
  int drawableHeight = 1;

  static PointerSpace Of(const Window& window);
  glm::vec2 ToScreen(int x, int y) const;
};

class InputBridge {
 public:
  InputBridge(PointerRouter& router, DynamicJoystick& joystick) : _router(&router), _joystick(&joystick) {}

  // Handles every pending window event. Returns true once the player asked to quit.
  bool Poll(const Window& window);
  // One event; Poll calls it for each.
  void Handle(const SDL_Event& event, const PointerSpace& space);
  // Reads the held direction keys into the joystick; call once per frame before BeginFrame. The
  // keys set the stick only when what they say changes, so a hold set by something else (a stick
  // script) stands until the player presses or lets go of a direction key.
  void UpdateKeys();
  // The same from a keyboard state indexed by SDL scancode (SDL_GetKeyboardState's layout).
  void ApplyKeys(const uint8_t* keys);

  bool quitRequested() const { return _quit; }

 private:
  PointerRouter* _router;
  DynamicJoystick* _joystick;
  bool _quit = false;
  // What the keys last told the joystick (nothing held at first, as a new joystick is).
  glm::vec2 _keyAxes{0.0f};
  bool _keysHeld = false;
};

}  // namespace burrow
