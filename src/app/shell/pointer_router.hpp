#pragma once
// One finger (or the mouse) on the phone screen: a press that lands on UI belongs to the UI tree
// for its whole life (buttons press, click on release, scroll rects drag); a press anywhere else
// belongs to the dynamic joystick, whose base appears where the finger landed. Positions are
// screen pixels with the origin at the bottom-left corner, as the engine's Screen has them.

#include <glm/vec2.hpp>

#include "engine/ui/ui_ref.hpp"

namespace burrow {

class Canvas;
class DynamicJoystick;

class PointerRouter {
 public:
  enum class Owner { None, Ui, Joystick };

  // `canvas` may be null (no UI yet). Both must outlive the router or be replaced first.
  PointerRouter(DynamicJoystick& joystick, Canvas* canvas) : _joystick(&joystick), _canvas(canvas) {}
  void SetCanvas(Canvas* canvas);

  void Down(glm::vec2 screenPoint);
  void Move(glm::vec2 screenPoint);
  void Up(glm::vec2 screenPoint);
  // The window lost the pointer (focus lost, window closed): the press ends without a click.
  void Cancel();
  // The canvas is gone (destroyed with its object): the press ends without telling it, and presses
  // steer the stick until SetCanvas gives another one.
  void ForgetCanvas();

  Owner owner() const { return _owner; }
  // The button under a press that started on it while the pointer is still over it (drawn pressed).
  UiRef pressedButton() const { return _pressedButton; }

 private:
  DynamicJoystick* _joystick;
  Canvas* _canvas;
  Owner _owner = Owner::None;
  UiRef _pressedButton;
  UiRef _pressedTarget;
};

}  // namespace burrow
