#pragma once
// A horizontal progress bar: a fill rectangle stretched across its parent, whose right end is pulled
// in so that it covers the shown fraction of the parent's width. The first value after set-up (or
// after the view was hidden) is shown at once; later changes slide there over the tween duration
// (unscaled time, so the bar also moves while the game is paused), with the optional particle effect
// playing while it slides.

#include "engine/effects/particle_effect.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/bindings/progress_bar_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class UiNode;

class ProgressBarView final : public BaseView<ProgressBarViewModel> {
 public:
  // Scene data: the fill rectangle (inside its parent), an optional effect, the slide's seconds.
  void SetProgressRect(UiNode& progressRect);
  void SetProgressParticle(ParticleEffect* progressParticle) { _progressParticle = progressParticle; }
  void SetTweenDuration(float seconds) { _tweenDuration = seconds; }

  // The fraction on screen now; -1 while none is shown.
  float CurrentProgressValue() const { return _currentProgressValue; }

 protected:
  void OnSetup(ProgressBarViewModel& viewModel) override;
  void OnDisableImpl() override;
  void OnDestroyImpl() override;

 private:
  void OnProgress(float progress);
  // Shows the value: records it and draws it.
  void Show(float progress);
  // Pulls the fill's right end in to `progress` of the bar's width.
  void Draw(float progress);
  void StopParticle();

  UiRef _progressRect;
  Ref<ParticleEffect> _progressParticle;
  float _tweenDuration = 0.3f;
  float _progressBarWidth = -1.0f;  // measured on the first value
  float _currentProgressValue = -1.0f;
  Tween _progressTween;
};

}  // namespace burrow
