#pragma once
// The button a quest giver shows while the hero stands by him: a tap opens the quest's window; the
// badge follows the quest's notification. The quest must outlive the view model.

#include <functional>
#include <utility>

#include "game/entities/base_view_model.hpp"
#include "game/quests/i_quest_model.hpp"
#include "game/triggers/cta_command.hpp"

namespace burrow {

class QuestCtaTriggerViewModel final : public BaseViewModel<QuestCtaTriggerViewModel> {
 public:
  QuestCtaTriggerViewModel(IQuestModel& quest, std::function<void()> presentWindow)
      : _quest(quest), _ctaCommand(std::move(presentWindow)) {}

  IQuestModel& Quest() const { return _quest; }
  IObservableValue<bool>& ShowBadge() { return _quest.ShowNotification(); }
  ICommand& GetCtaCommand() { return _ctaCommand; }

 private:
  IQuestModel& _quest;
  CtaCommand _ctaCommand;
};

}  // namespace burrow
