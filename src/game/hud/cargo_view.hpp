#pragma once
// The cargo bar that floats over the hero: a filled bar and "3/10" (or "FULL" with the full-bar
// sprite once the cargo holds as much as it can). While the worm travels underground with cargo on
// board the bar fades to a see-through opacity, so it does not hide the worm.

#include <string>

#include <glm/vec2.hpp>

#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/hud/cargo_resources_view_model.hpp"

namespace burrow {

class CargoView final : public BaseView<CargoResourcesViewModel> {
 public:
  static constexpr const char* FULL_TEXT = "FULL";
  static constexpr float FADE_SECONDS = 0.25f;

  // Scene values.
  UiRef bar;     // a filled image
  UiRef amount;  // a text label
  UiRef group;   // a canvas group: what fades
  UiRef layout;  // a horizontal layout group, off until the first frame has laid the bar out
  std::string barSprite = "UI/CargoBar";
  std::string fullBarSprite = "UI/CargoBarFull";
  float semiTransparentOpacity = 0.4f;
  float dismissDelay = 1.5f;  // seconds the bar stays after the cargo empties (read by the level view)

  // The fade now running (inactive when none).
  Tween FadeTween() const { return _fade; }

 protected:
  void OnSetup(CargoResourcesViewModel& viewModel) override;
  void OnDisableImpl() override;
  void OnDestroyImpl() override;

 private:
  void OnCapacityChanged(const glm::ivec2& sizeAndCapacity);
  void OnSemiTransparencyChanged(bool semiTransparent);
  void SetLayoutEnabled(bool enabled);

  Tween _fade;
  ScheduleHandle _layoutWait;
};

}  // namespace burrow
