#pragma once
// The quest's name over a quest-locked object, shown only while its reward is not collected.

#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/requirements/quest_lock_view_model.hpp"

namespace burrow {

class QuestLockView final : public BaseView<QuestLockViewModel> {
 public:
  // Scene values: the node hidden once unlocked, and the quest name's text label.
  UiRef content;
  UiRef questNameText;

 protected:
  void OnSetup(QuestLockViewModel& viewModel) override;
};

}  // namespace burrow
