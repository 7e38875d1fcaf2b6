#pragma once
// The usual look of a window opening and closing: the content pops in from nothing while the
// background darkens, and shrinks away while the background clears; hidden, the content slides out
// to the right by its own width and the background clears, and a reveal brings both back. Times are
// scaled game time. The close alone reports completion (0.666 s after it starts, when the background
// has cleared): the window is dismissed then.
//
// Wire it on the window's object after the WindowUiRoot that builds the widgets it names: when it
// wakes it reads the base colour and place and listens to the four moments of the window view on
// the same object.

#include "engine/scene/behaviour.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_color.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/ui/window_animation_hook.hpp"

#include <glm/vec2.hpp>

namespace burrow {

class DefaultWindowAnimation final : public Behaviour {
 public:
  static constexpr float kContentDuration = 0.333f;
  static constexpr float kBackgroundFadeDuration = 0.666f;
  static constexpr float kBackgroundShowDuration = 1.0f;
  static constexpr float kRevealOvershoot = 0.1f;

  // Scene values.
  UiRef contentWrapper;    // the window's content rectangle
  UiRef backgroundColor;   // optional: the image behind the content
  UiRef backgroundButton;  // optional: the tappable background

  void Open(const WindowAnimationHook::Completion& done);
  void Close(const WindowAnimationHook::Completion& done);
  void Hide(const WindowAnimationHook::Completion& done);
  void Reveal(const WindowAnimationHook::Completion& done);

  glm::vec2 BaseAnchorPosition() const { return _baseAnchorPos; }
  UiColor BaseBackgroundColor() const { return _baseBackgroundColor; }
  Sequence RunningSequence() const { return _sequence; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void SetBackgroundClickable(bool clickable);
  Sequence Start(Tween content);

  UiColor _baseBackgroundColor{0.0f};
  glm::vec2 _baseAnchorPos{0.0f};
  Sequence _sequence;
};

}  // namespace burrow
