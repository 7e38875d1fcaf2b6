/*
 * Turns the four moments of a window view into tweens of the content's scale or place and the
 * background's colour. Awake records the resting place and colour, puts the window into its
 * unopened look and adds the listeners. Each moment then builds a content tween, hands it to
 * Start, which replaces the running sequence, and inserts the background's change at time 0 so
 * both run side by side. Open and Reveal head for resting values, Close and Hide away from them.
 */
#include "game/ui/default_window_animation.hpp"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/ui/i_window_view.hpp"

namespace burrow {
namespace {

// Every getter and setter goes through the node's weak reference: a window destroyed in the middle
// of an animation leaves the tween nothing to touch.
Tweens::Getter<glm::vec3> GetScale(UiRef node) {
  return [node] {
    const UiNode* live = node.Get();
    // The fallback only gives the tween something to read once the node is gone; the matching
    // setter then writes nothing.
    return live != nullptr ? live->Transform().localScale : glm::vec3(1.0f);
  };
}
Tweens::Setter<glm::vec3> SetScale(UiRef node) {
  return [node](glm::vec3 scale) {
    if (UiNode* live = node.Get()) live->Transform().localScale = scale;
  };
}
Tweens::Getter<glm::vec2> GetAnchored(UiRef node) {
  return [node] {
    const UiNode* live = node.Get();
    return live != nullptr ? live->Transform().anchoredPosition : glm::vec2(0.0f);
  };
}
Tweens::Setter<glm::vec2> SetAnchored(UiRef node) {
  return [node](glm::vec2 position) {
    if (UiNode* live = node.Get()) live->Transform().anchoredPosition = position;
  };
}
Image* ImageOf(UiRef node) {
  UiNode* live = node.Get();
  return live != nullptr ? live->GetComponent<Image>() : nullptr;
}
Tweens::Getter<glm::vec4> GetColor(UiRef node) {
  return [node] {
    const Image* image = ImageOf(node);
    return image != nullptr ? image->Color() : glm::vec4(0.0f);
  };
}
Tweens::Setter<glm::vec4> SetColor(UiRef node) {
  return [node](glm::vec4 color) {
    if (Image* image = ImageOf(node)) image->SetColor(color);
  };
}

}  // namespace

void DefaultWindowAnimation::Awake() {
  if (Image* image = ImageOf(backgroundColor)) {
    // Read before the alpha is cleared, since Open and Reveal fade to this value; read afterwards,
    // it would keep the background invisible.
    _baseBackgroundColor = image->Color();
    image->SetAlpha(0.0f);
  }
  if (UiNode* content = contentWrapper.Get()) {
    _baseAnchorPos = content->Transform().anchoredPosition;
    // Open only names the target scale of 1; this 0 is what makes the content grow from nothing.
    content->Transform().localScale = glm::vec3(0.0f);
  }
  if (auto* view = GetComponent<IWindowView>()) {
    view->OpenHook().AddListener([this](const auto& done) { Open(done); });
    view->CloseHook().AddListener([this](const auto& done) { Close(done); });
    view->HideHook().AddListener([this](const auto& done) { Hide(done); });
    view->RevealHook().AddListener([this](const auto& done) { Reveal(done); });
  }
}

void DefaultWindowAnimation::OnDisable() {
  _sequence.Kill();
}

void DefaultWindowAnimation::SetBackgroundClickable(bool clickable) {
  UiNode* node = backgroundButton.Get();
  if (Button* button = node != nullptr ? node->GetComponent<Button>() : nullptr)
    button->SetInteractable(clickable);
}

Sequence DefaultWindowAnimation::Start(Tween content) {
  // One sequence at a time: otherwise a Close during an Open would leave two tweens writing the
  // same scale. The returned copy is a handle to the stored sequence, so whatever the callers
  // insert joins it.
  _sequence.Kill();
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) return {};
  _sequence = tweens->CreateSequence().SetTarget(gameObject());
  if (content) _sequence.Append(content);
  return _sequence;
}

void DefaultWindowAnimation::Open(const WindowAnimationHook::Completion&) {
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) return;
  SetBackgroundClickable(true);
  Sequence sequence =
      Start(tweens->To(GetScale(contentWrapper), SetScale(contentWrapper), glm::vec3(1.0f), kContentDuration)
                .SetEase(Ease::OutBack));
  if (backgroundColor) {
    sequence.Insert(0.0f, tweens->To(GetColor(backgroundColor), SetColor(backgroundColor),
                                     _baseBackgroundColor, kBackgroundShowDuration));
  }
}

void DefaultWindowAnimation::Close(const WindowAnimationHook::Completion& done) {
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) {
    // Without tweens there is no sequence to report the end, so the close completes at once.
    if (done) done();
    return;
  }
  SetBackgroundClickable(false);
  Sequence sequence =
      Start(tweens->To(GetScale(contentWrapper), SetScale(contentWrapper), glm::vec3(0.0f), kContentDuration)
                .SetEase(Ease::InBack));
  // The background's fade sets the close's length even when the window has no background.
  sequence.Insert(0.0f, backgroundColor
                            ? tweens->ToAlpha(GetColor(backgroundColor), SetColor(backgroundColor), 0.0f,
                                              kBackgroundFadeDuration)
                            : tweens->Virtual(0.0f, 1.0f, kBackgroundFadeDuration, [](float) {}));
  // The completion is captured by copy because the sequence runs on after this call returns. It
  // fires when the longer part ends: max(0.333, 0.666) = 0.666 s.
  sequence.OnComplete([done] {
    if (done) done();
  });
}

void DefaultWindowAnimation::Hide(const WindowAnimationHook::Completion&) {
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) return;
  SetBackgroundClickable(false);
  // Measured from the recorded place, not the current one, so a Hide that interrupts a Reveal
  // still ends at the same spot.
  glm::vec2 away = _baseAnchorPos;
  if (const UiNode* content = contentWrapper.Get()) {
    // Out to the right by its own width, along its own right direction (a turned window slides
    // the way it faces).
    glm::vec2 right = content->LocalToCanvas({1.0f, 0.0f}) - content->LocalToCanvas({0.0f, 0.0f});
    // Normalised so that scaling does not stretch the move: unturned content 600 wide resting at x
    // 20 ends at x 620. If both points coincide, as under a scale of 0, the length is 0 and plain
    // right is used instead of dividing by it.
    const float length = glm::length(right);
    right = length > 0.0f ? right / length : glm::vec2(1.0f, 0.0f);
    away += right * content->Size().x;
  }
  Sequence sequence =
      Start(tweens->To(GetAnchored(contentWrapper), SetAnchored(contentWrapper), away, kContentDuration)
                .SetEase(Ease::InCubic));
  if (backgroundColor) {
    sequence.Insert(0.0f, tweens->ToAlpha(GetColor(backgroundColor), SetColor(backgroundColor), 0.0f,
                                          kBackgroundFadeDuration));
  }
}

void DefaultWindowAnimation::Reveal(const WindowAnimationHook::Completion&) {
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) return;
  SetBackgroundClickable(true);
  Sequence sequence = Start(
      tweens->To(GetAnchored(contentWrapper), SetAnchored(contentWrapper), _baseAnchorPos, kContentDuration)
          .SetEase(Ease::OutBack, kRevealOvershoot));
  if (backgroundColor) {
    sequence.Insert(0.0f, tweens->To(GetColor(backgroundColor), SetColor(backgroundColor),
                                     _baseBackgroundColor, kBackgroundShowDuration));
  }
}

}  // namespace burrow
