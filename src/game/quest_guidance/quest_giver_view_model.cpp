/*
 * Reduces the observed quest slot to one published flag, worked out afresh on each notification.
 */
#include "game/quest_guidance/quest_giver_view_model.hpp"

namespace burrow {

QuestGiverViewModel::QuestGiverViewModel(ObservableProxy<IQuestModel>& quest) {
  Observe(static_cast<IObservableValue<IQuestModel*>&>(quest),
          Callback<void(IQuestModel* const&)>::Bind<&QuestGiverViewModel::OnQuestChanged>(this), true);
}

QuestGiverViewModel::~QuestGiverViewModel() {
  Destroy();
}

// An empty slot gives false; an active quest gives true until it is collected, even when it is
// already completed.
void QuestGiverViewModel::OnQuestChanged(IQuestModel* const& quest) {
  _showTrigger.Setup(quest != nullptr && quest->IsActive().Value() && !quest->IsCollected().Value());
}

}  // namespace burrow
