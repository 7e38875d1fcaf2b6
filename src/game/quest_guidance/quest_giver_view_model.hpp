#pragma once
// What a quest giver's body shows: whether his trigger may be used (he offers a quest that is
// available and not yet collected). Follows every change of the giver's quest slot and of the quest
// in it. The proxy must outlive the view model.

#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_proxy.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/quests/i_quest_model.hpp"

namespace burrow {

class QuestGiverViewModel final : public BaseViewModel<QuestGiverViewModel> {
 public:
  explicit QuestGiverViewModel(ObservableProxy<IQuestModel>& quest);
  ~QuestGiverViewModel() override;

  IObservableValue<bool>& ShowTrigger() { return _showTrigger; }

 private:
  void OnQuestChanged(IQuestModel* const& quest);

  ObservableValue<bool> _showTrigger{false};
};

}  // namespace burrow
