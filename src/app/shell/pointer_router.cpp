#include "app/shell/pointer_router.hpp"

#include "engine/input/dynamic_joystick.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"

namespace burrow {

void PointerRouter::SetCanvas(Canvas* canvas) {
  if (canvas == _canvas) return;
  Cancel();
  _canvas = canvas;
}

void PointerRouter::Down(glm::vec2 screenPoint) {
  if (_owner != Owner::None) Up(screenPoint);  // a second press without a release: finish the first
  if (_canvas != nullptr) {
    const UiPointerResult result = _canvas->PointerDown(screenPoint);
    if (result.overUi) {
      _owner = Owner::Ui;
      _pressedButton = result.button != nullptr ? result.button->Node().Ref() : UiRef{};
      _pressedTarget = _pressedButton;
      return;
    }
    // The canvas saw a press on nothing; end it there so its pointer state stays clean.
    _canvas->PointerUp(screenPoint);
  }
  _owner = Owner::Joystick;
  _joystick->PointerDown(screenPoint);
}

void PointerRouter::Move(glm::vec2 screenPoint) {
  switch (_owner) {
    case Owner::Ui: {
      _canvas->PointerMove(screenPoint);
      // Drawn pressed only while the finger stays on the button and no scroll took the press over.
      _pressedButton = UiRef{};
      if (UiNode* node = _pressedTarget.Get(); node != nullptr && _canvas->IsPointerDown()) {
        const std::optional<UiHit> hit = _canvas->Raycast(screenPoint);
        if (hit && hit->button != nullptr && &hit->button->Node() == node) _pressedButton = _pressedTarget;
      }
      break;
    }
    case Owner::Joystick:
      _joystick->PointerDrag(screenPoint);
      break;
    case Owner::None:
      break;
  }
}

void PointerRouter::Up(glm::vec2 screenPoint) {
  if (_owner == Owner::Ui && _canvas != nullptr) _canvas->PointerUp(screenPoint);
  if (_owner == Owner::Joystick) _joystick->PointerUp();
  _owner = Owner::None;
  _pressedButton = UiRef{};
  _pressedTarget = UiRef{};
}

void PointerRouter::Cancel() {
  if (_owner == Owner::Ui && _canvas != nullptr) {
    // Released far away from everything: no button gets the click.
    _canvas->PointerUp(glm::vec2(-1.0e6f));
  }
  if (_owner == Owner::Joystick) _joystick->PointerUp();
  _owner = Owner::None;
  _pressedButton = UiRef{};
  _pressedTarget = UiRef{};
}

void PointerRouter::ForgetCanvas() {
  // Let go of the canvas first, so the cancel ends the press without touching it.
  _canvas = nullptr;
  Cancel();
}

}  // namespace burrow
