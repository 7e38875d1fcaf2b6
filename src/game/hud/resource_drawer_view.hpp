#pragma once
// The resource drawer on the right edge: a grip button that slides a panel of vault counters in
// and out. Opening springs out (elastic), closing glides back (quint); a tap during a slide turns
// it round and takes only as long as the slide had run, so the drawer never jumps.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/entities/base_view.hpp"
#include "game/hud/resource_counter_view.hpp"
#include "game/hud/resource_drawer_view_model.hpp"

namespace burrow {

class ResourceDrawerView final : public BaseView<ResourceDrawerViewModel> {
 public:
  using RowTemplate = std::function<ResourceCounterView*(UiElement& container)>;

  // Scene values.
  UiRef panel;       // slides; visible only while open or on the way
  UiRef gripButton;  // a button: toggles the drawer
  UiRef gripGroup;   // a canvas group on the grip's highlight: 1 open, 0 closed
  Ref<UiElement> listContainer;
  RowTemplate rowTemplate;
  float drawerWidth = 320.0f;  // canvas units the panel moves left to open
  float slideDuration = 0.3f;  // seconds
  float elasticAmplitude = 1.0f;
  float elasticPeriod = 0.3f;

  bool IsOpen() const { return _isOpen; }
  glm::vec2 ClosedPosition() const { return _closedPosition; }
  glm::vec2 OpenPosition() const { return _closedPosition - glm::vec2(drawerWidth, 0.0f); }
  // The slide now running (inactive when none).
  Sequence Slide() const { return _slide; }

 protected:
  void OnSetup(ResourceDrawerViewModel& viewModel) override;
  void OnDisableImpl() override;

 private:
  void Toggle(bool open);
  void SetPanelVisible(bool visible);

  glm::vec2 _closedPosition{0.0f};
  bool _isOpen = false;
  Sequence _slide;
};

}  // namespace burrow
