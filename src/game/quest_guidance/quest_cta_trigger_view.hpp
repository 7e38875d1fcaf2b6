#pragma once
// The button by a quest giver: a tap opens his quest's window; the badge shows while the quest
// waits for the player.

#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/quest_guidance/quest_cta_trigger_view_model.hpp"

namespace burrow {

class QuestCtaTriggerView final : public BaseView<QuestCtaTriggerViewModel> {
 public:
  // Scene values: the button and its badge.
  UiRef button;
  UiRef badge;

 protected:
  void OnSetup(QuestCtaTriggerViewModel& viewModel) override;
};

}  // namespace burrow
