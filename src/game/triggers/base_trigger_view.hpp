#pragma once
// The wait ring over an interaction zone: its radial image follows the wait at once, frame by frame,
// without easing (an eased ring would lag behind the zone it times).

#include <memory>

#include "engine/ui/image.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/filled_image_binding.hpp"
#include "game/entities/base_view.hpp"
#include "game/triggers/base_trigger_view_model.hpp"

namespace burrow {

class BaseTriggerView final : public BaseView<BaseTriggerViewModel> {
 public:
  void SetProgressImage(Image& radial) { _radial = UiWidgetRef<Image>(radial); }
  Image* ProgressImage() const { return _radial.Get(); }

 protected:
  void OnSetup(BaseTriggerViewModel& viewModel) override {
    if (Image* image = _radial.Get())
      Bind(std::make_unique<FilledImageBinding>(viewModel.ProgressBar().Progress(), *image));
  }

 private:
  UiWidgetRef<Image> _radial;
};

}  // namespace burrow
