#pragma once
// One row of the quest drawer (and the body of a toast): the quest's name, its task with the count
// coloured by state ("#FD4543" while counting, "#00FF02" once done), its badge, and the button that
// sends the camera to what the quest needs. The quest belongs to the quests system and outlives the
// view model.

#include <memory>
#include <string>
#include <string_view>

#include "game/entities/base_view_model.hpp"
#include "game/entities/i_command.hpp"
#include "game/frame/context.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/quests/i_quest_model.hpp"

namespace burrow {

class QuestDrawerItemViewModel final : public BaseViewModel<QuestDrawerItemViewModel> {
 public:
  static constexpr std::string_view COMPLETE_COLOR = "#00FF02";
  static constexpr std::string_view IN_PROGRESS_COLOR = "#FD4543";

  QuestDrawerItemViewModel(Context& context, IQuestModel& quest);
  ~QuestDrawerItemViewModel() override;

  IQuestModel& Quest() const { return _quest; }
  IObservableValue<std::string>& QuestName() { return _questName; }
  IObservableValue<std::string>& QuestTask() { return _questTask; }
  IObservableValue<bool>& ShowBadge() { return _quest.ShowNotification(); }
  ICommand& ShowTargetCommand() { return *_showTargetCommand; }

  // "{drawerDescription}: <color={colour}>{current}/{target}</color>".
  static std::string FormatTask(const IQuestModel& quest);

 private:
  void OnCompleted(const bool&);
  void OnAmount(const int32_t&);

  IQuestModel& _quest;
  ObservableValue<std::string> _questName;
  ObservableValue<std::string> _questTask;
  std::unique_ptr<ICommand> _showTargetCommand;
};

}  // namespace burrow
