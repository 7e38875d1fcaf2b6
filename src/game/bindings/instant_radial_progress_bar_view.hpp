#pragma once
// A radial progress bar without animation: the image's fill amount is the progress, at once, on every
// change (timers that tick every frame).

#include <memory>

#include "engine/ui/image.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/filled_image_binding.hpp"
#include "game/bindings/progress_bar_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class InstantRadialProgressBarView final : public BaseView<ProgressBarViewModel> {
 public:
  void SetProgressImage(Image& progressImage) { _progressImage = UiWidgetRef<Image>(progressImage); }

 protected:
  void OnSetup(ProgressBarViewModel& viewModel) override {
    if (Image* image = _progressImage.Get())
      Bind(std::make_unique<FilledImageBinding>(viewModel.Progress(), *image));
  }

 private:
  UiWidgetRef<Image> _progressImage;
};

}  // namespace burrow
