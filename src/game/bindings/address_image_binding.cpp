/*
 * Drives an image from a sprite address through at most one tracked load. Each update first
 * cancels the load in flight, then either shows the default sprite or starts a new load, whose
 * callback ends in OnLoaded.
 */
#include "game/bindings/address_image_binding.hpp"

#include <utility>

namespace burrow {

AddressImageBinding::AddressImageBinding(IObservableValue<std::string>& address, std::string defaultSprite,
                                         Image& image, Assets& assets)
    : BaseValueBinding(address), _defaultSprite(std::move(defaultSprite)), _image(image), _assets(&assets) {}

AddressImageBinding::AddressImageBinding(std::string address, std::string defaultSprite, Image& image,
                                         Assets& assets)
    : BaseValueBinding(std::move(address)),
      _defaultSprite(std::move(defaultSprite)),
      _image(image),
      _assets(&assets) {}

AddressImageBinding::~AddressImageBinding() {
  // The load's callback captures this binding, so it must not outlive it, even when Destroy was
  // never called.
  CancelLoad();
}

void AddressImageBinding::OnUpdate(const std::string& value) {
  CancelLoad();
  if (value.empty()) {
    if (Image* image = _image.Get()) image->SetSprite(_defaultSprite);
    return;
  }
  _load = _assets->LoadSpriteAsync(value, [this](std::string_view address, bool found) {
    // The load is over, so its id is forgotten first and a later CancelLoad won't cancel a
    // finished load.
    _load = 0;
    OnLoaded(address, found);
  });
}

void AddressImageBinding::OnDestroyImpl() {
  CancelLoad();
}

void AddressImageBinding::OnLoaded(std::string_view address, bool found) {
  Image* image = _image.Get();
  // The image may have been destroyed while the load ran.
  if (image == nullptr) return;
  image->SetSprite(found ? address : std::string_view(_defaultSprite));
}

void AddressImageBinding::CancelLoad() {
  if (_load == 0) return;
  _assets->CancelSpriteLoad(std::exchange(_load, 0));
}

}  // namespace burrow
