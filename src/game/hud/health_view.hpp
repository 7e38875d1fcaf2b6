#pragma once
// The hero's health under the level: a row of hearts and the "HP: 75/149" label. The label is
// hidden until health drops; then it flashes (fades in, holds, fades out while it pops in scale), so
// a hit is noticed without the numbers cluttering the screen the rest of the time.

#include <functional>

#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/entities/base_view.hpp"
#include "game/hud/health_view_model.hpp"
#include "game/hud/heart_view.hpp"

namespace burrow {

class HealthView final : public BaseView<HealthViewModel> {
 public:
  // Builds one heart view inside the container (see ListBinding).
  using HeartTemplate = std::function<HeartView*(UiElement& container)>;

  // Scene values.
  Ref<UiElement> heartsContainer;
  HeartTemplate heartTemplate;
  UiRef hpText;  // a text label

  // The label's flash now running (inactive when none).
  Sequence FlashSequence() const { return _flash; }

 protected:
  void OnSetup(HealthViewModel& viewModel) override;
  void OnDisableImpl() override;

 private:
  void OnHealthChanged();
  void Flash();

  HealthViewModel* _shown = nullptr;
  float _lastHealth = 0.0f;
  bool _hasShownHealth = false;
  Sequence _flash;
};

}  // namespace burrow
