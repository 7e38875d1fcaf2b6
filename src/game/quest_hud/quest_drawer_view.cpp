/*
 * Sizes and fades the drawer panel from two inputs, the open flag and the row count. Height and
 * alpha run in separate sequences, so a new count can resize an open drawer without disturbing its
 * fade. Without a tween system the values are set at once.
 */
#include "game/quest_hud/quest_drawer_view.hpp"

#include <algorithm>
#include <memory>

#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui/ui_widget_ref.hpp"
#include "game/bindings/action_binding.hpp"
#include "game/bindings/list_binding.hpp"

namespace burrow {

void QuestDrawerView::OnSetup(QuestDrawerViewModel& viewModel) {
  _shown = &viewModel;
  SetHeight(0.0f);
  if (auto* group = WidgetOn<CanvasGroup>(panel)) group->SetAlpha(_isOpen ? 1.0f : 0.0f);
  Bind(std::make_unique<ListBinding<QuestDrawerItemViewModel, QuestDrawerItemView>>(
      itemTemplate, listContainer.Get(), viewModel.Quests()));
  Ref<QuestDrawerView> self(this);
  Bind(std::make_unique<ActionBinding<int32_t>>(viewModel.QuestsCount(), [self](const int32_t& count) {
    if (QuestDrawerView* view = self.Get()) view->OnCountChanged(count);
  }));
}

void QuestDrawerView::OnDisableImpl() {
  _resize.Kill(true);
  _fade.Kill(true);
}

float QuestDrawerView::ListHeight() const {
  // With the default sizes 3 rows give 216, 4 give 288, and 5 would need 360 but stop at 288.
  return std::min(itemHeight * static_cast<float>(_count), maxScrollHeight);
}

void QuestDrawerView::OnCountChanged(int count) {
  // Taken before the count changes, so going from 5 rows to 6 (both 288 by default) starts no
  // needless tween. A closed drawer only records the count and uses it when opened.
  const float before = ListHeight();
  _count = count;
  if (auto* scroll = WidgetOn<ScrollRect>(scrollRect)) scroll->SetVertical(count > maxItemCount);
  if (_isOpen && ListHeight() != before) ResizeTo(ListHeight());
}

void QuestDrawerView::SetOpen(bool open) {
  if (open == _isOpen) return;
  _isOpen = open;
  ResizeTo(open ? ListHeight() : 0.0f);
  auto* group = WidgetOn<CanvasGroup>(panel);
  Tweens* tweens = Tweens::Current();
  _fade.Kill();
  if (group == nullptr) return;
  if (tweens == nullptr) {
    group->SetAlpha(open ? 1.0f : 0.0f);
    return;
  }
  _fade = tweens->CreateSequence().SetTarget(gameObject());
  // On closing, the wait and the fade take 0.2 + 0.1 seconds, which matches the 0.3 second resize,
  // so the panel stays visible for most of its shrinking.
  if (!open) _fade.AppendInterval(FADE_OUT_DELAY_SECONDS);
  _fade.Append(DOFade(*group, open ? 1.0f : 0.0f, FADE_SECONDS));
}

void QuestDrawerView::ResizeTo(float height) {
  _resize.Kill();
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr || panel.Get() == nullptr) {
    SetHeight(height);
    return;
  }
  // The tween captures the node reference rather than the view, and each step looks it up again,
  // so it does nothing once the node is gone.
  const UiRef node = panel;
  Tween grow = tweens->To<float>(
      [node] {
        UiNode* live = node.Get();
        return live != nullptr ? live->Transform().sizeDelta.y : 0.0f;
      },
      [node](float value) {
        if (UiNode* live = node.Get()) live->Transform().sizeDelta.y = value;
      },
      height, RESIZE_SECONDS);
  grow.SetEase(Ease::InOutCubic);
  _resize = tweens->CreateSequence().SetTarget(gameObject());
  _resize.Append(grow);
}

void QuestDrawerView::SetHeight(float height) {
  if (UiNode* node = panel.Get()) node->Transform().sizeDelta.y = height;
}

}  // namespace burrow
