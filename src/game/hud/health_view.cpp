/*
 * Shows the hero's health as hearts and a label that flashes on a loss. The list binding keeps one
 * heart view per heart view model, while the health and maximum bindings both lead to one handler,
 * which rewrites the label and compares the new health with the last one seen. Only a fall starts
 * the flash, a single sequence that is killed before a new one begins and when the view is
 * disabled.
 */
#include "game/hud/health_view.hpp"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/action_binding.hpp"
#include "game/bindings/list_binding.hpp"

namespace burrow {
namespace {

// The fades run end to end: 0.25 + 1.25 + 0.75 gives 2.25 seconds. The pop runs beside them and is
// over after 0.15 + 0.15 + 0.25 = 0.55 seconds.
constexpr float kFadeInSeconds = 0.25f;
constexpr float kHoldSeconds = 1.25f;
constexpr float kFadeOutSeconds = 0.75f;
constexpr float kPopScale = 1.15f;
constexpr float kPopSeconds = 0.15f;
constexpr float kPopPauseSeconds = 0.15f;
constexpr float kSettleSeconds = 0.25f;

// Whole health points, halves to even (the platform's default rounding); nothing finite reads 0.
long long WholePoints(float value) {
  // 74.5 reads 74 and 75.5 reads 76; infinity and NaN are caught first because llrint has no
  // defined result for them.
  return std::isfinite(value) ? std::llrint(static_cast<double>(value)) : 0;
}

}  // namespace

void HealthView::OnSetup(HealthViewModel& viewModel) {
  _shown = &viewModel;
  // The first value of a new view model has nothing to be compared with, so it cannot flash even
  // if it is lower than the last one shown.
  _hasShownHealth = false;
  if (TextLabel* label = WidgetOn<TextLabel>(hpText)) label->SetAlpha(0.0f);
  Bind(std::make_unique<ListBinding<HeartHpViewModel, HeartView>>(heartTemplate, heartsContainer.Get(),
                                                                  viewModel.HeartsViewModels()));
  Bind(std::make_unique<ActionBinding<float>>(viewModel.Health(),
                                              [this](const float&) { OnHealthChanged(); }));
  Bind(std::make_unique<ActionBinding<float>>(viewModel.MaxHealth(),
                                              [this](const float&) { OnHealthChanged(); }));
}

void HealthView::OnDisableImpl() {
  _flash.Kill();
}

void HealthView::OnHealthChanged() {
  if (_shown == nullptr) return;
  // Either binding may have called, so both numbers are read afresh from the view model.
  const float health = _shown->Health().Value();
  const float maxHealth = _shown->MaxHealth().Value();
  if (TextLabel* label = WidgetOn<TextLabel>(hpText))
    label->SetText(fmt::format("HP: {0}/{1}", WholePoints(health), WholePoints(maxHealth)));
  // A fall from 75 to 60 flashes; a rise, or a repeat call with 60 after a change of the maximum,
  // does not.
  const bool dropped = _hasShownHealth && health < _lastHealth;
  _lastHealth = health;
  _hasShownHealth = true;
  if (dropped) Flash();
}

void HealthView::Flash() {
  _flash.Kill();
  UiNode* node = hpText.Get();
  TextLabel* label = WidgetOn<TextLabel>(hpText);
  Tweens* tweens = Tweens::Current();
  if (node == nullptr || label == nullptr || tweens == nullptr) return;
  // A flash killed in mid-pop leaves the label enlarged, so the scale goes back to 1 before the
  // next pop.
  node->Transform().localScale = glm::vec3(1.0f);
  _flash = tweens->CreateSequence().SetTarget(gameObject());
  _flash.Append(DOFade(*label, 1.0f, kFadeInSeconds).SetEase(Ease::OutSine));
  _flash.AppendInterval(kHoldSeconds);
  _flash.Append(DOFade(*label, 0.0f, kFadeOutSeconds).SetEase(Ease::InSine));
  // Insert places the pop at a fixed time, alongside the appended fades rather than after them.
  _flash.Insert(0.0f, DOScale(*node, kPopScale, kPopSeconds).SetEase(Ease::InOutCubic));
  _flash.Insert(kPopSeconds + kPopPauseSeconds,
                DOScale(*node, 1.0f, kSettleSeconds).SetEase(Ease::InOutCubic));
}

}  // namespace burrow
