#pragma once
// A resource bubble over the vault: after its view model's delay it pops in, rises 100 units over a
// second and fades from 0.6 s after that, then destroys its object. The icon is loaded by its address;
// the picture already on the image stays until the load completes. Its widgets come from the
// EffectUiRoot on the same object, made under the node it is placed on.

#include <glm/vec2.hpp>

#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/effects/burst_detail_view_model.hpp"
#include "game/entities/base_view.hpp"

namespace burrow {

class UiNode;

class BurstDetailView final : public BaseView<BurstDetailViewModel> {
 public:
  static constexpr float TWEEN_DURATION = 1.0f;
  static constexpr float TWEEN_Y_MOVEMENT = 100.0f;
  static constexpr float POP_DURATION = 0.2f;
  static constexpr float FADE_DELAY = 0.6f;
  static constexpr float FADE_DURATION = 0.4f;

  // Scene values: the node whose CanvasGroup fades (it also rises and scales), the quantity label,
  // the icon's wrapper (shown or hidden) and the icon image.
  UiRef _fadingGroup;
  UiRef _quantityLabel;
  UiRef _iconWrapper;
  UiRef _icon;

  // Puts the bubble at `anchoredPosition` in `parent`; call before Setup.
  void Place(UiNode& parent, glm::vec2 anchoredPosition);

  const Sequence& RunningSequence() const { return _sequence; }

 protected:
  void OnSetup(BurstDetailViewModel& viewModel) override;
  void OnDestroyImpl() override;

 private:
  Sequence _sequence;
};

}  // namespace burrow
