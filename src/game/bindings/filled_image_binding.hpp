#pragma once
// Fills an image after a fraction (0 empty, 1 full; outside values are clamped by the image): health
// hearts, the cargo bar, progress rings.

#include "engine/ui/image.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/base_value_binding.hpp"

namespace burrow {

class FilledImageBinding final : public BaseValueBinding<float> {
 public:
  FilledImageBinding(IObservableValue<float>& fill, Image& image) : BaseValueBinding(fill), _image(image) {}

 protected:
  void OnUpdate(const float& value) override {
    if (Image* image = _image.Get()) image->SetFillAmount(value);
  }

 private:
  UiWidgetRef<Image> _image;
};

}  // namespace burrow
