#pragma once
// The marker over a quest giver: its badge follows the quest's notification (waiting to be started,
// or completed and waiting to be collected). The quest must outlive the view model.

#include "game/entities/base_view_model.hpp"
#include "game/quests/i_quest_model.hpp"

namespace burrow {

class QuestBillboardViewModel final : public BaseViewModel<QuestBillboardViewModel> {
 public:
  explicit QuestBillboardViewModel(IQuestModel& quest) : _hasNotification(quest.ShowNotification()) {}

  IObservableValue<bool>& HasNotification() { return _hasNotification; }

 private:
  IObservableValue<bool>& _hasNotification;
};

}  // namespace burrow
