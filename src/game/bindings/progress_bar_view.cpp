/*
 * Each new fraction arrives in OnProgress, which either puts it on screen through Show or starts a
 * tween that calls Show at its steps. Show records the value it draws, so a slide that is cut
 * short leaves the point it reached as the start of the next one. A negative _currentProgressValue
 * means that no value is shown, and the next one then appears without a slide.
 */
#include "game/bindings/progress_bar_view.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/bindings/action_binding.hpp"

namespace burrow {

void ProgressBarView::SetProgressRect(UiNode& progressRect) {
  _progressRect = progressRect.Ref();
  // A negative width makes the next value measure the bar again, from the new rectangle's parent.
  _progressBarWidth = -1.0f;
}

void ProgressBarView::OnSetup(ProgressBarViewModel& viewModel) {
  StopParticle();
  // Reset before binding, so the first value of a new view model does not slide from the previous
  // one's.
  _currentProgressValue = -1.0f;
  Bind(std::make_unique<ActionBinding<float>>(viewModel.Progress(),
                                              [this](const float& progress) { OnProgress(progress); }));
}

void ProgressBarView::OnDisableImpl() {
  _progressTween.Kill();
  _currentProgressValue = -1.0f;
}

void ProgressBarView::OnDestroyImpl() {
  _progressTween.Kill();
}

void ProgressBarView::OnProgress(float progress) {
  // The old slide ends first, as its later steps would otherwise overwrite the new value.
  _progressTween.Kill();
  UiNode* rect = _progressRect.Get();
  if (!isActiveAndEnabled() || rect == nullptr) {
    _currentProgressValue = -1.0f;
    return;
  }
  if (_progressBarWidth < 0.0f) {
    const UiNode* parent = rect->Parent();
    _progressBarWidth = parent != nullptr ? parent->Size().x : rect->Size().x;
    Draw(0.0f);  // an empty bar, which is no value shown
  }
  if (_currentProgressValue < 0.0f) {
    Show(progress);
    return;
  }
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) {
    Show(progress);
    return;
  }
  _progressTween =
      tweens->Virtual(_currentProgressValue, progress, _tweenDuration, [this](float value) { Show(value); })
          .SetEase(Ease::InOutSine)
          .SetUpdate(true)
          .SetTarget(*this)
          .SetGuard(GuardOf(*rect));
  if (ParticleEffect* particle = _progressParticle.Get()) {
    particle->Play();
    // Killing the slide, as a new value or disabling the view does, also stops the effect.
    _progressTween.OnKill([this] { StopParticle(); });
  }
}

void ProgressBarView::Show(float progress) {
  _currentProgressValue = progress;
  Draw(progress);
}

void ProgressBarView::Draw(float progress) {
  UiNode* rect = _progressRect.Get();
  if (rect == nullptr) return;
  const float width = _progressBarWidth > 0.0f ? _progressBarWidth : 0.0f;
  // With a width of 200 and a progress of 0.25 the inset is 150, which leaves 50 filled; the clamp
  // below holds fractions outside 0 to 1 at an empty or a full bar.
  float inset = width - width * progress;
  if (std::isnan(inset)) inset = width;  // a broken ratio shows an empty bar
  inset = std::clamp(inset, 0.0f, width);
  RectTransform& transform = rect->Transform();
  transform.SetOffsetMax({-inset, transform.OffsetMax().y});
}

void ProgressBarView::StopParticle() {
  if (ParticleEffect* particle = _progressParticle.Get()) particle->Stop();
}

}  // namespace burrow
