#pragma once
// The on-screen dynamic joystick: its base appears where the finger lands, the handle follows the
// finger up to the handle radius, and when the finger goes further the base is dragged along so the
// stick answers at once when the finger turns back. Keys or a script can hold the stick instead.
//
// Input arrives between frames (pointer events, held axes); BeginFrame, called once at the start of
// every frame before anyone reads the stick, makes it the frame's values. Main thread only.

#include <glm/vec2.hpp>

#include "engine/input/joystick.hpp"

namespace burrow {

class DynamicJoystick final : public IJoystick {
 public:
  static constexpr float kDefaultHandleRadius = 100.0f;

  // Handle radius in screen pixels; a value that is not positive and finite is replaced by the
  // default with a warning.
  explicit DynamicJoystick(float handleRadius = kDefaultHandleRadius);

  float handleRadius() const { return _handleRadius; }
  // Ignored with a warning unless positive and finite.
  void setHandleRadius(float pixels);

  // Touch or mouse, positions in screen pixels. A down while already down starts over at the new
  // place; drags and ups without a down are ignored.
  void PointerDown(const glm::vec2& screenPosition);
  void PointerDrag(const glm::vec2& screenPosition);
  void PointerUp();

  // Keyboard or script: the stick held at these axes (each clamped to -1..1, then the vector to the
  // unit disc; NaN reads 0), or not held. A finger on the screen wins over held axes.
  void SetHeldAxes(const glm::vec2& axes, bool held);
  // The axes of four direction keys: (right - left, up - down), so opposite keys cancel.
  static glm::vec2 KeyAxes(bool left, bool right, bool down, bool up);

  // Makes the input received since the previous call the current frame's values.
  void BeginFrame();

  float horizontal() const override { return _frameAxes.x; }
  float vertical() const override { return _frameAxes.y; }
  bool pressed() const override { return _framePressed; }
  bool releasedThisFrame() const override { return _frameReleased; }

  // For drawing the stick: whether a finger is on it, and where its base and handle are (pixels).
  bool pointerDown() const { return _pointerDown; }
  glm::vec2 basePosition() const { return _base; }
  glm::vec2 handlePosition() const { return _base + _pointerAxes * _handleRadius; }

 private:
  void UpdateLive();

  float _handleRadius = kDefaultHandleRadius;
  bool _pointerDown = false;
  glm::vec2 _base{0.0f};
  glm::vec2 _pointerAxes{0.0f};
  bool _held = false;
  glm::vec2 _heldAxes{0.0f};

  bool _livePressed = false;
  bool _releasedSinceFrame = false;

  glm::vec2 _frameAxes{0.0f};
  bool _framePressed = false;
  bool _frameReleased = false;
};

}  // namespace burrow
