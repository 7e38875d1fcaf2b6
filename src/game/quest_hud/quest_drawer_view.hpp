#pragma once
// The quest drawer under the HUD's quest button: a list of the started quests whose height follows
// the number of rows (scrolling once there are more than fit). It starts closed (transparent, no
// height); opening grows it to the list's height and fades it in, closing shrinks it and fades it
// out a little later.

#include <functional>

#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/entities/base_view.hpp"
#include "game/quest_hud/quest_drawer_item_view.hpp"
#include "game/quest_hud/quest_drawer_view_model.hpp"

namespace burrow {

class QuestDrawerView final : public BaseView<QuestDrawerViewModel> {
 public:
  static constexpr float RESIZE_SECONDS = 0.3f;
  static constexpr float FADE_SECONDS = 0.1f;
  static constexpr float FADE_OUT_DELAY_SECONDS = 0.2f;

  using ItemTemplate = std::function<QuestDrawerItemView*(UiElement& container)>;

  // Scene values.
  UiRef panel;       // its height is the drawer's; holds the canvas group that fades it
  UiRef scrollRect;  // scrolls only with more rows than maxItemCount
  Ref<UiElement> listContainer;
  ItemTemplate itemTemplate;
  float itemHeight = 72.0f;
  float maxScrollHeight = 288.0f;
  int maxItemCount = 4;

  // Whether the HUD's quest button has the drawer open.
  void SetOpen(bool open);
  bool IsOpen() const { return _isOpen; }
  // The height the list asks for now.
  float ListHeight() const;

 protected:
  void OnSetup(QuestDrawerViewModel& viewModel) override;
  void OnDisableImpl() override;

 private:
  void OnCountChanged(int count);
  void ResizeTo(float height);
  void SetHeight(float height);

  QuestDrawerViewModel* _shown = nullptr;
  bool _isOpen = false;
  int _count = 0;
  Sequence _resize;
  Sequence _fade;
};

}  // namespace burrow
