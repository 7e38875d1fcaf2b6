#include "app/shell/input_bridge.hpp"

#include <SDL.h>

#include <algorithm>

#include "app/shell/pointer_router.hpp"
#include "app/shell/window.hpp"
#include "engine/input/dynamic_joystick.hpp"

namespace burrow {

bool InputBridge::Poll(const Window& window) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, window);
  return _quit;
}

void InputBridge::Handle(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_QUIT:
      _quit = true;
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE) _quit = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        _router->Down(ToScreen(event.button.x, event.button.y, window));
      break;
    case SDL_MOUSEMOTION:
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
        _router->Move(ToScreen(event.motion.x, event.motion.y, window));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        _router->Up(ToScreen(event.button.x, event.button.y, window));
      break;
    case SDL_WINDOWEVENT:
      // A finger that leaves the screen lets go; nothing is clicked.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _router->Cancel();
      break;
    default:
      break;
  }
}

void InputBridge::UpdateKeys() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  const bool left = keys[SDL_SCANCODE_A] != 0 || keys[SDL_SCANCODE_LEFT] != 0;
  const bool right = keys[SDL_SCANCODE_D] != 0 || keys[SDL_SCANCODE_RIGHT] != 0;
  const bool down = keys[SDL_SCANCODE_S] != 0 || keys[SDL_SCANCODE_DOWN] != 0;
  const bool up = keys[SDL_SCANCODE_W] != 0 || keys[SDL_SCANCODE_UP] != 0;
  _joystick->SetHeldAxes(DynamicJoystick::KeyAxes(left, right, down, up), left || right || down || up);
}

glm::vec2 InputBridge::ToScreen(int x, int y, const Window& window) {
  const float w = static_cast<float>(std::max(window.width(), 1));
  const float h = static_cast<float>(std::max(window.height(), 1));
  const float sx = static_cast<float>(window.drawableWidth()) / w;
  const float sy = static_cast<float>(window.drawableHeight()) / h;
  return {static_cast<float>(x) * sx, (h - static_cast<float>(y)) * sy};
}

}  // namespace burrow
