/*
 * Turns a bound fraction into a tween of an image's fill amount. OnProgress records the new
 * fraction as soon as its tween starts, so the next value is compared with the last target and not
 * with the fill reached so far.
 */
#include "game/bindings/radial_progress_bar_view.hpp"

#include <memory>

#include "engine/tween/ui_tweens.hpp"
#include "game/bindings/action_binding.hpp"

namespace burrow {

void RadialProgressBarView::OnSetup(ProgressBarViewModel& viewModel) {
  _progressTween.Kill();
  // Matches the emptied image, so a first value of 0 starts no tween.
  _currentProgressValue = 0.0f;
  if (Image* image = _progressImage.Get()) image->SetFillAmount(0.0f);
  Bind(std::make_unique<ActionBinding<float>>(viewModel.Progress(),
                                              [this](const float& progress) { OnProgress(progress); }));
}

void RadialProgressBarView::OnDisableImpl() {
  _progressTween.Kill();
}

void RadialProgressBarView::OnDestroyImpl() {
  _progressTween.Kill();
}

void RadialProgressBarView::OnProgress(float progress) {
  Image* image = _progressImage.Get();
  if (image == nullptr || !isActiveAndEnabled() || _maxProgress == 0.0f) return;
  // A repeated value leaves the running tween to finish.
  if (progress == _currentProgressValue) return;
  _progressTween.Kill();
  if (progress < _currentProgressValue) {
    image->SetFillAmount(0.0f);
    _currentProgressValue = 0.0f;
  }
  // With a _maxProgress of 0.75, a progress of 0.5 fills to 0.375; negative and NaN values give 0.
  const float fill = progress > 0.0f ? _maxProgress * progress : 0.0f;
  _progressTween =
      DOFillAmount(*image, fill, _tweenDuration).SetEase(Ease::InOutSine).SetUpdate(true).SetTarget(*this);
  _currentProgressValue = progress;
}

}  // namespace burrow
