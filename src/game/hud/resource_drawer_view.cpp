/*
 * Turns the view model's open flag into a sliding panel. The grip button only flips the flag; the
 * flag's binding then calls Toggle, which alone starts a slide, so a tap and a change made
 * elsewhere take the same path. _isOpen holds the state last asked for, not whether the slide has
 * ended.
 */
#include "game/hud/resource_drawer_view.hpp"

#include <memory>

#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/action_binding.hpp"
#include "game/bindings/button_binding.hpp"
#include "game/bindings/list_binding.hpp"

namespace burrow {
void ResourceDrawerView::OnSetup(ResourceDrawerViewModel& viewModel) {
  _slide.Kill();
  _isOpen = false;
  // Setup takes wherever the panel stands as its closed place, so it must be there when setup
  // runs. With x at 0 and a drawerWidth of 320, the open place is x = -320.
  if (UiNode* node = panel.Get()) _closedPosition = node->Transform().anchoredPosition;
  SetPanelVisible(false);
  if (auto* highlight = WidgetOn<CanvasGroup>(gripGroup)) highlight->SetAlpha(0.0f);
  Bind(std::make_unique<ListBinding<ResourceViewModel, ResourceCounterView>>(rowTemplate, listContainer.Get(),
                                                                             viewModel.Resources()));
  if (auto* button = WidgetOn<Button>(gripButton))
    Bind(std::make_unique<ButtonBinding>(*button, [&viewModel] { viewModel.OnDrawerClicked(); }));
  Bind(std::make_unique<ActionBinding<bool>>(viewModel.ShowDrawer(),
                                             [this](const bool& open) { Toggle(open); }));
}

void ResourceDrawerView::OnDisableImpl() {
  _slide.Kill(true);
}

void ResourceDrawerView::Toggle(bool open) {
  // A repeated value starts no slide, so a flag that is already false leaves the panel hidden.
  if (open == _isOpen) return;
  _isOpen = open;
  // Turning round mid-slide retraces only the way already travelled.
  const float duration = _slide.IsActive() ? _slide.Elapsed() : slideDuration;
  // The elapsed time is read before this kill. The kill also comes before the panel is shown,
  // because a closing slide hides the panel when killed and would otherwise undo the opening.
  _slide.Kill();
  UiNode* node = panel.Get();
  Tweens* tweens = Tweens::Current();
  if (open) SetPanelVisible(true);
  if (node == nullptr || tweens == nullptr) {
    if (node != nullptr) node->Transform().anchoredPosition = open ? OpenPosition() : _closedPosition;
    if (!open) SetPanelVisible(false);
    return;
  }
  Tween move = DOAnchorPos(*node, open ? OpenPosition() : _closedPosition, duration);
  if (open) {
    move.SetEase(Ease::OutElastic, elasticAmplitude, elasticPeriod);
  } else {
    move.SetEase(Ease::OutQuint);
  }
  _slide = tweens->CreateSequence().SetTarget(gameObject());
  _slide.Append(move);
  if (auto* highlight = WidgetOn<CanvasGroup>(gripGroup))
    _slide.Join(DOFade(*highlight, open ? 1.0f : 0.0f, duration));
  if (!open) {
    // The callback holds a copy of the reference rather than the view, and looks the node up again
    // when it runs.
    const UiRef slid = panel;
    const auto hide = [slid] {
      if (UiNode* live = slid.Get()) live->SetActive(false);
    };
    _slide.OnComplete(hide).OnKill(hide);
  }
}

void ResourceDrawerView::SetPanelVisible(bool visible) {
  if (UiNode* node = panel.Get()) node->SetActive(visible);
}

}  // namespace burrow
