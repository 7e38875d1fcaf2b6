/*
 * Puts the cargo view model on screen: set-up binds the progress to the bar's fill, the size and
 * capacity to the text and sprite, and the see-through flag to the group's opacity. Two pieces of
 * work outlive the calls that start them, the end-of-frame wait for the layout and the running
 * fade. Destroying the view cancels the first and disabling it kills the second.
 */
#include "game/hud/cargo_view.hpp"

#include <memory>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/action_binding.hpp"
#include "game/bindings/filled_image_binding.hpp"

namespace burrow {
void CargoView::OnSetup(CargoResourcesViewModel& viewModel) {
  // The layout would place the bar's pieces before the first frame has sized them: it waits for
  // the end of that frame.
  SetLayoutEnabled(false);
  if (Engine* engine = Engine::Current()) {
    Scheduler& scheduler = Scheduler::Get(*engine);
    // A second set-up in the same frame replaces the wait still pending instead of adding another.
    scheduler.Cancel(_layoutWait);
    // The callback holds its own copy of the reference, not this view, and looks the widget up
    // again when it runs.
    const UiRef layoutNode = layout;
    _layoutWait = scheduler.EndOfFrame([layoutNode] {
      if (auto* group = WidgetOn<LayoutGroup>(layoutNode)) group->SetEnabled(true);
    });
  } else {
    // With no engine there is no end of frame to wait for.
    SetLayoutEnabled(true);
  }
  if (auto* image = WidgetOn<Image>(bar))
    Bind(std::make_unique<FilledImageBinding>(viewModel.ProgressBarViewModel().Progress(), *image));
  Bind(std::make_unique<ActionBinding<glm::ivec2>>(
      viewModel.CargoCapacity(), [this](const glm::ivec2& value) { OnCapacityChanged(value); }));
  Bind(std::make_unique<ActionBinding<bool>>(
      viewModel.IsSemiTransparentCargo(), [this](const bool& value) { OnSemiTransparencyChanged(value); }));
}

void CargoView::OnDisableImpl() {
  _fade.Kill();
}

void CargoView::OnDestroyImpl() {
  if (Engine* engine = Engine::Current()) Scheduler::Get(*engine).Cancel(_layoutWait);
}

void CargoView::OnCapacityChanged(const glm::ivec2& sizeAndCapacity) {
  // 10 of 10 is full and so is 12 of 10; a capacity of 0 counts as full even with nothing on
  // board.
  const bool full = sizeAndCapacity.x >= sizeAndCapacity.y;
  if (auto* label = WidgetOn<TextLabel>(amount)) {
    const std::string text =
        full ? std::string(FULL_TEXT) : fmt::format("{0}/{1}", sizeAndCapacity.x, sizeAndCapacity.y);
    // Going from 10 to 11 of 10 leaves the text at "FULL", so the label is not touched.
    if (label->Text() != text) label->SetText(text);
  }
  if (auto* image = WidgetOn<Image>(bar)) image->SetSprite(full ? fullBarSprite : barSprite);
}

void CargoView::OnSemiTransparencyChanged(bool semiTransparent) {
  auto* canvasGroup = WidgetOn<CanvasGroup>(group);
  if (canvasGroup == nullptr) return;
  // The old fade ends before the comparison below; left running, it would carry the opacity away
  // from a target it happens to match right now.
  _fade.Kill();
  const float target = semiTransparent ? semiTransparentOpacity : 1.0f;
  if (canvasGroup->Alpha() == target) return;
  _fade = DOFade(*canvasGroup, target, FADE_SECONDS);
}

void CargoView::SetLayoutEnabled(bool enabled) {
  if (auto* group = WidgetOn<LayoutGroup>(layout)) group->SetEnabled(enabled);
}

}  // namespace burrow
