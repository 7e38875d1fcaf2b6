#pragma once
// What the game reads from the player's stick, whatever feeds it (a finger on the on-screen joystick,
// the keyboard on desktop, a script in headless runs). Values are those of the current frame.

#include <glm/vec2.hpp>

namespace burrow {

class IJoystick {
 public:
  virtual ~IJoystick() = default;

  // Stick deflection, right / up positive; the vector (horizontal, vertical) lies in the unit disc.
  virtual float horizontal() const = 0;
  virtual float vertical() const = 0;
  // Whether the stick is held this frame.
  virtual bool pressed() const = 0;
  // Whether the stick was let go since the previous frame; true for exactly one frame.
  virtual bool releasedThisFrame() const = 0;

  glm::vec2 direction() const { return {horizontal(), vertical()}; }
};

}  // namespace burrow
