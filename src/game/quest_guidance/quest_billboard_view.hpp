#pragma once
// The marker over a quest giver: its badge shows while his quest waits for the player.

#include "engine/ui/ui_ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/quest_guidance/quest_billboard_view_model.hpp"

namespace burrow {

class QuestBillboardView final : public BaseView<QuestBillboardViewModel> {
 public:
  // Scene value: the badge ("!").
  UiRef badge;

 protected:
  void OnSetup(QuestBillboardViewModel& viewModel) override;
};

}  // namespace burrow
