#pragma once
// A radial progress bar: a filled image whose fill amount runs up to `maxProgress` for a full bar
// (a ring that is not a whole circle stops short of 1). A rise fills up from the shown value; a fall
// first empties the ring and then fills it up to the new value, so the ring always fills forwards.
// Tweens run on unscaled time.

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/progress_bar_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class RadialProgressBarView final : public BaseView<ProgressBarViewModel> {
 public:
  // Scene data: the filled image, the fill amount of a full bar, the fill's seconds.
  void SetProgressImage(Image& progressImage) { _progressImage = UiWidgetRef<Image>(progressImage); }
  void SetMaxProgress(float maxProgress) { _maxProgress = maxProgress; }
  void SetTweenDuration(float seconds) { _tweenDuration = seconds; }

  float CurrentProgressValue() const { return _currentProgressValue; }

 protected:
  void OnSetup(ProgressBarViewModel& viewModel) override;
  void OnDisableImpl() override;
  void OnDestroyImpl() override;

 private:
  void OnProgress(float progress);

  UiWidgetRef<Image> _progressImage;
  float _maxProgress = 1.0f;
  float _tweenDuration = 0.3f;
  float _currentProgressValue = 0.0f;
  Tween _progressTween;
};

}  // namespace burrow
