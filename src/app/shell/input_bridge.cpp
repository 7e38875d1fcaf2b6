/*
 * Turns SDL events and the keyboard state into calls on the pointer router and the joystick. Poll
 * measures the window once, drains the event queue through Handle and returns the quit flag, which
 * stays set from then on. Direction keys take a separate path: UpdateKeys reads SDL's keyboard
 * snapshot, which SDL refreshes as events are pumped, so it sees this frame's keys only after Poll
 * has run.
 */
#include "app/shell/input_bridge.hpp"

#include <SDL.h>

#include <algorithm>

#include "app/shell/pointer_router.hpp"
#include "app/shell/window.hpp"
#include "engine/input/dynamic_joystick.hpp"

namespace burrow {

PointerSpace PointerSpace::Of(const Window& window) {
  return PointerSpace{window.width(), window.height(), window.drawableWidth(), window.drawableHeight()};
}

// Sizes are clamped to 1 so that a zero-sized window cannot cause a division by zero. Y is flipped
// in window units and then scaled: with an 800x600 window on a 1600x1200 drawable, (100, 150)
// becomes (200, (600 - 150) * 2) = (200, 900).
glm::vec2 PointerSpace::ToScreen(int x, int y) const {
  const float w = static_cast<float>(std::max(windowWidth, 1));
  const float h = static_cast<float>(std::max(windowHeight, 1));
  const float sx = static_cast<float>(drawableWidth) / w;
  const float sy = static_cast<float>(drawableHeight) / h;
  return {static_cast<float>(x) * sx, (h - static_cast<float>(y)) * sy};
}

bool InputBridge::Poll(const Window& window) {
  const PointerSpace space = PointerSpace::Of(window);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, space);
  return _quit;
}

void InputBridge::Handle(const SDL_Event& event, const PointerSpace& space) {
  switch (event.type) {
    case SDL_QUIT:
      _quit = true;
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE) _quit = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        _router->Down(space.ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Motion with the left button up is dropped, so hovering does not reach the router.
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
        _router->Move(space.ToScreen(event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) _router->Up(space.ToScreen(event.button.x, event.button.y));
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
  ApplyKeys(SDL_GetKeyboardState(nullptr));
}

void InputBridge::ApplyKeys(const uint8_t* keys) {
  const bool left = keys[SDL_SCANCODE_A] != 0 || keys[SDL_SCANCODE_LEFT] != 0;
  const bool right = keys[SDL_SCANCODE_D] != 0 || keys[SDL_SCANCODE_RIGHT] != 0;
  const bool down = keys[SDL_SCANCODE_S] != 0 || keys[SDL_SCANCODE_DOWN] != 0;
  const bool up = keys[SDL_SCANCODE_W] != 0 || keys[SDL_SCANCODE_UP] != 0;
  const glm::vec2 axes = DynamicJoystick::KeyAxes(left, right, down, up);
  const bool held = left || right || down || up;
  // Both values go to the joystick, so a change in either one has to get past this check.
  if (axes == _keyAxes && held == _keysHeld) return;
  _keyAxes = axes;
  _keysHeld = held;
  _joystick->SetHeldAxes(axes, held);
}

}  // namespace burrow
