#pragma once
// One point-of-interest arrow: a flat, tinted world object that circles the hero, with its distance
// and icon on a rear-HUD label floating over it. The label is drawn on the screen and so always
// reads upright; the flipped scale an arrow pointing left asks for is still worked out (LabelScale)
// for labels that turn with the arrow.

#include <glm/vec3.hpp>

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/entities/base_view.hpp"
#include "game/poi/poi_view_model.hpp"

namespace burrow {

class POIView final : public BaseView<POIViewModel> {
 public:
  static constexpr glm::vec3 kFlippedLabelScale{-1.0f, -1.0f, 1.0f};

  // Scene values: the arrow's renderer, the label's billboard, and its widgets (a text label, an
  // image and a canvas group that fades the whole label). Any of them may be missing.
  Ref<MeshRenderer> arrowRenderer;
  Ref<BillboardController> billboard;
  UiRef distanceText;
  UiRef icon;
  UiRef fadingGroup;

  // (-1, -1, 1) while the view model's text is flipped, else (1, 1, 1).
  const glm::vec3& LabelScale() const { return _labelScale; }
  // The fade alpha last shown.
  float ShownAlpha() const { return _shownAlpha; }

 protected:
  void OnSetup(POIViewModel& viewModel) override;

 private:
  void Tint(const POIViewModel& viewModel);
  void ShowAlpha(const float& alpha);

  glm::vec3 _labelScale{1.0f};
  float _shownAlpha = 1.0f;
  glm::vec4 _arrowColor{1.0f};
};

}  // namespace burrow
