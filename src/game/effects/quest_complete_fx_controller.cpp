/*
 * Animates a UI banner in and out with one tween sequence at a time, held in _sequence. Present
 * and Dismiss both go through Prepare, which checks the scene values and, the first time they are
 * valid, records the resting position and parks the banner. Present brings it from there to rest;
 * Dismiss shrinks it, then parks it again.
 */
#include "game/effects/quest_complete_fx_controller.hpp"

#include <utility>

#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/effects/effect_values.hpp"

namespace burrow {

void QuestCompleteFxController::Awake() {
  if (_fadingGroup) Prepare();
}

void QuestCompleteFxController::OnDisable() {
  _sequence.Kill();
}

bool QuestCompleteFxController::Prepare() {
  // The position is not read again: by now the banner may be parked or moving, and that spot would
  // become the base.
  if (_baseRead) return _fadingGroup && _fadingGroup.Get()->GetComponent<CanvasGroup>() != nullptr;
  const bool valid = EffectValues(*this, "QuestCompleteFxController", "quest banner")
                         .Widget<CanvasGroup>("_fadingGroup", _fadingGroup)
                         .Node("_icon", _icon)
                         .Ok();
  if (!valid) return false;
  // Must precede ResetToStart, which moves the banner: a base y of 40 makes it wait at -60.
  _basePosition = _fadingGroup.Get()->Transform().anchoredPosition;
  _baseRead = true;
  ResetToStart();
  return true;
}

void QuestCompleteFxController::ResetToStart() {
  UiNode* banner = _fadingGroup.Get();
  if (banner == nullptr) return;
  banner->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
  banner->Transform().localScale = glm::vec3(1.0f);
  banner->Transform().anchoredPosition = _basePosition + glm::vec2(0.0f, Y_POSITION_OFFSET);
  if (UiNode* icon = _icon.Get()) icon->Transform().localScale = glm::vec3(1.0f);
}

void QuestCompleteFxController::Present() {
  Tweens* tweens = Tweens::Current();
  if (!Prepare() || tweens == nullptr) return;
  _sequence.Kill();
  UiNode& banner = *_fadingGroup.Get();
  // A dismissal cut short leaves the banner partly shrunk, and the sequence below does not animate
  // its scale.
  banner.Transform().localScale = glm::vec3(1.0f);
  _sequence = tweens->CreateSequence().SetTarget(gameObject());
  _sequence.Append(DOAnchorPos(banner, _basePosition, PRESENT_DURATION))
      .Join(DOFade(*banner.GetComponent<CanvasGroup>(), 1.0f, PRESENT_DURATION));
  if (UiNode* icon = _icon.Get()) {
    // 0.1 s of delay plus 0.4 s of punch ends together with the 0.5 s rise.
    _sequence.Insert(ICON_PUNCH_DELAY,
                     DOPunchScale(*icon, glm::vec3(ICON_PUNCH), ICON_PUNCH_DURATION, 0, 1.0f));
  }
}

void QuestCompleteFxController::Dismiss(std::function<void()> callback) {
  Tweens* tweens = Tweens::Current();
  if (!Prepare() || tweens == nullptr) {
    // Nothing can be animated, but a caller waiting for the banner to go must still continue.
    if (callback) callback();
    return;
  }
  _sequence.Kill();
  _sequence = tweens->CreateSequence().SetTarget(gameObject());
  _sequence.Append(DOScale(*_fadingGroup.Get(), 0.0f, DISMISS_DURATION).SetEase(Ease::InBack))
      .OnComplete([this, callback = std::move(callback)] {
        // Parks the banner first, so a callback that calls Present again starts from the right
        // state.
        ResetToStart();
        if (callback) callback();
      });
}

}  // namespace burrow
