#pragma once
// A resource icon that bursts out of the vault, hangs a moment at a random spot around where it
// started, flies to its HUD counter and fades as it lands; the counter pulses and the icon's object
// is destroyed. The icon is loaded by its address. Its widgets come from the EffectUiRoot on the same
// object, made under the HUD layer the view is placed on.

#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/effects/item_hud_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class UiNode;

class ItemHUDView final : public BaseView<ItemHUDViewModel> {
 public:
  static constexpr float POP_DURATION = 0.25f;
  static constexpr float SPREAD_SHARE = 0.5f;       // of presentDuration
  static constexpr float FADE_START_SHARE = 0.95f;  // of dismissDuration

  // Scene values, in declaration order: the icon image's node, the radius (canvas units) of the disc
  // the icon spreads to, and the seconds it hangs there and takes to fly to its counter.
  UiRef _icon;
  float spawnRadiusRange = 90.0f;
  float presentDuration = 0.6f;
  float dismissDuration = 0.45f;

  // Shows the icon in `hudLayer` (Origin and Destination are positions there); call before Setup.
  void Place(UiNode& hudLayer);

  const Sequence& RunningSequence() const { return _sequence; }

 protected:
  void OnSetup(ItemHUDViewModel& viewModel) override;
  void OnDestroyImpl() override;

 private:
  Sequence _sequence;
};

}  // namespace burrow
