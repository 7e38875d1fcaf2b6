/*
 * Turns pointer events and held axes into stick values that stay fixed for a whole frame. Events
 * change the live state as they arrive and call UpdateLive, which notes releases; BeginFrame then
 * copies the live state into the frame's values, so readers see no change until its next call.
 */
#include "engine/input/dynamic_joystick.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

bool IsUsableRadius(float pixels) {
  return pixels > 0.0f && std::isfinite(pixels);
}

float ClampAxis(float value) {
  // NaN needs its own case because std::clamp would hand it back unchanged.
  if (std::isnan(value)) return 0.0f;
  return std::clamp(value, -1.0f, 1.0f);
}

// Both axes at 1 have length 1.41 and become about 0.71 each, so a diagonal is no stronger than a
// straight push.
glm::vec2 ClampToUnitDisc(const glm::vec2& v) {
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}

}  // namespace

DynamicJoystick::DynamicJoystick(float handleRadius) {
  if (IsUsableRadius(handleRadius)) {
    _handleRadius = handleRadius;
    return;
  }
  Debug::LogWarningF("DynamicJoystick: handle radius {0} is not a positive size, using {1}", handleRadius,
                     kDefaultHandleRadius);
}

void DynamicJoystick::setHandleRadius(float pixels) {
  if (!IsUsableRadius(pixels)) {
    Debug::LogWarningF("DynamicJoystick: handle radius {0} is not a positive size, keeping {1}", pixels,
                       _handleRadius);
    return;
  }
  _handleRadius = pixels;
}

void DynamicJoystick::PointerDown(const glm::vec2& screenPosition) {
  _pointerDown = true;
  _base = screenPosition;
  _pointerAxes = glm::vec2(0.0f);
  UpdateLive();
}

void DynamicJoystick::PointerDrag(const glm::vec2& screenPosition) {
  if (!_pointerDown) return;
  const glm::vec2 offset = screenPosition - _base;
  const float distance = glm::length(offset);
  // Leaves base and axes as they were, since a NaN or infinite offset would spoil the base for
  // later drags.
  if (!std::isfinite(distance)) return;
  if (distance > _handleRadius) {
    // The base trails the finger so that the finger stays on the rim of the handle's reach.
    const glm::vec2 direction = offset / distance;
    // With radius 100 and the base at 0, a finger at 150 pulls the base to 50 and reads 1; moving
    // back to 140 reads 0.9 at once.
    _base += direction * (distance - _handleRadius);
    _pointerAxes = direction;
  } else {
    _pointerAxes = offset / _handleRadius;
  }
  UpdateLive();
}

void DynamicJoystick::PointerUp() {
  if (!_pointerDown) return;
  _pointerDown = false;
  _pointerAxes = glm::vec2(0.0f);
  UpdateLive();
}

void DynamicJoystick::SetHeldAxes(const glm::vec2& axes, bool held) {
  _held = held;
  _heldAxes = held ? ClampToUnitDisc({ClampAxis(axes.x), ClampAxis(axes.y)}) : glm::vec2(0.0f);
  UpdateLive();
}

glm::vec2 DynamicJoystick::KeyAxes(bool left, bool right, bool down, bool up) {
  const auto axis = [](bool negative, bool positive) {
    return static_cast<float>(positive ? 1 : 0) - static_cast<float>(negative ? 1 : 0);
  };
  return {axis(left, right), axis(down, up)};
}

void DynamicJoystick::UpdateLive() {
  const bool pressedNow = _pointerDown || _held;
  // Remembered until BeginFrame, so a release followed by a new press within one frame is still
  // reported. Lifting the finger while axes are held is no release.
  if (_livePressed && !pressedNow) _releasedSinceFrame = true;
  _livePressed = pressedNow;
}

void DynamicJoystick::BeginFrame() {
  _frameAxes = _pointerDown ? _pointerAxes : _heldAxes;
  _framePressed = _livePressed;
  _frameReleased = _releasedSinceFrame;
  _releasedSinceFrame = false;
}

}  // namespace burrow
