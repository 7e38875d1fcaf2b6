#pragma once
// Which quest gives a missing item, over the thing that needs it: the embedded quest lock label,
// shown only while the item is missing.

#include "engine/scene/ref.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/requirements/item_lock_through_quest_view_model.hpp"
#include "game/requirements/quest_lock_view.hpp"

namespace burrow {

class ItemLockThroughQuestView final : public BaseView<ItemLockThroughQuestViewModel> {
 public:
  // Scene values: the node hidden while the item is held, and the embedded quest label.
  UiRef content;
  Ref<QuestLockView> questLockView;

 protected:
  void OnSetup(ItemLockThroughQuestViewModel& viewModel) override;
};

}  // namespace burrow
