#pragma once
// The engine test level's HUD, built on its object's SceneCanvas when it wakes: a backdrop image on
// the rear layer that swallows taps, a "Ping" button with a label on the front layer, a click counter
// label at the top, and a cover panel on the windows layer (hidden at first) that sits over the
// button, so taps show hit testing across layers.

#include <string>

#include "engine/scene/behaviour.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class EngineTestHud final : public Behaviour {
 public:
  // Scene value: the button's label.
  std::string _buttonText = "Ping";

  int clicks() const { return _clicks; }
  // Null before the HUD woke or once its canvas is gone.
  UiNode* backdrop() const { return _backdrop.Get(); }
  UiNode* button() const { return _button.Get(); }
  UiNode* cover() const { return _cover.Get(); }
  UiNode* counter() const { return _counter.Get(); }
  void SetCoverShown(bool shown);

 protected:
  void Awake() override;

 private:
  void OnPing();

  UiRef _backdrop;
  UiRef _button;
  UiRef _cover;
  UiRef _counter;
  UiSubscription _click;
  int _clicks = 0;
};

}  // namespace burrow
