#pragma once
// Puts a fixed picture (a sprite address) on an image, at once and again whenever the view is
// enabled, so a view that reuses its image for something else gets its own picture back.

#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/base_value_binding.hpp"

namespace burrow {

class ImageBinding final : public BaseValueBinding<std::string> {
 public:
  ImageBinding(const std::string& sprite, Image& image) : BaseValueBinding(sprite), _image(image) {
    image.SetSprite(sprite);
  }

 protected:
  void OnUpdate(const std::string& value) override {
    if (Image* image = _image.Get()) image->SetSprite(value);
  }

 private:
  UiWidgetRef<Image> _image;
};

}  // namespace burrow
