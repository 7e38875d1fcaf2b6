#pragma once
// Draws the engine's UI tree with ImGui draw lists, layer by layer in the canvas's draw order:
// images (a plain colour or a sprite stand-in with its icon letter, linear and radial fills),
// text labels with their rich-text colours, buttons (darker while pressed, greyed when not
// interactable), canvas-group alpha, mask clipping; then the dynamic joystick where the press
// began, and the screen outside the safe area covered in black. It only reads the tree.

#include "engine/ui/ui_ref.hpp"

struct ImDrawList;
struct ImFont;

namespace burrow {

class Canvas;
class DynamicJoystick;

struct UiDrawTarget {
  ImDrawList* drawList = nullptr;
  ImFont* font = nullptr;     // null: ImGui's current font
  float screenHeight = 0.0f;  // screen pixels; flips the engine's bottom-up y
  float pixelsToDraw = 1.0f;  // ImGui units per screen pixel (1 unless the window is high-density)
};

class UiDrawer {
 public:
  // `pressedButton`: the node of the button under the finger, drawn pressed.
  static void DrawCanvas(const Canvas& canvas, const UiDrawTarget& target, UiRef pressedButton);
  static void DrawJoystick(const DynamicJoystick& joystick, const UiDrawTarget& target);
  // Covers whatever lies outside the Screen's safe area in opaque black, as a phone's notch and
  // system bars cover it, so a faked notch hides exactly what a real one would: UI that strays
  // into a margin is cut off here as it would be on the device.
  static void DrawSafeArea(const UiDrawTarget& target);
};

}  // namespace burrow
