#pragma once
// Shows the picture at an asset address on an image: upgrade icons, resource icons, quest pictures
// named by the tables. An empty address shows the default picture at once; any other starts an
// asynchronous load and the image shows the picture when it arrives, or the default picture when the
// address is not a registered sprite (Assets logs a warning naming it). A newer address, or destroying
// the binding, drops the load in flight: a late picture never overwrites a newer one. The assets
// service must outlive the binding (it does: the scene is torn down before the engine's services).

#include <string>

#include "engine/assets/assets.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/base_value_binding.hpp"

namespace burrow {

class AddressImageBinding final : public BaseValueBinding<std::string> {
 public:
  AddressImageBinding(IObservableValue<std::string>& address, std::string defaultSprite, Image& image,
                      Assets& assets);
  AddressImageBinding(std::string address, std::string defaultSprite, Image& image, Assets& assets);
  ~AddressImageBinding() override;

 protected:
  void OnUpdate(const std::string& value) override;
  void OnDestroyImpl() override;

 private:
  void OnLoaded(std::string_view address, bool found);
  void CancelLoad();

  std::string _defaultSprite;
  UiWidgetRef<Image> _image;
  Assets* _assets;
  SpriteLoadId _load = 0;
};

}  // namespace burrow
