/*
 * Holds a row's texts and command, and formats the whole task line again whenever the quest's
 * completion or amount changes.
 */
#include "game/quest_hud/quest_drawer_item_view_model.hpp"

#include <fmt/format.h>

#include "game/quests/quest_commands.hpp"

namespace burrow {

QuestDrawerItemViewModel::QuestDrawerItemViewModel(Context& context, IQuestModel& quest)
    : _quest(quest),
      _questName(quest.Config().QuestName()),
      _questTask(FormatTask(quest)),
      _showTargetCommand(std::make_unique<ShowQuestTargetCommand>(context, quest.Config().Id())) {
  // The task text is already set by the initialiser list; these two subscriptions keep it current,
  // and both are needed because the colour follows completion while the count follows the amount.
  Observe(quest.IsCompleted(),
          Callback<void(const bool&)>::Bind<&QuestDrawerItemViewModel::OnCompleted>(this));
  Observe(quest.CurrentAmount(),
          Callback<void(const int32_t&)>::Bind<&QuestDrawerItemViewModel::OnAmount>(this));
}

QuestDrawerItemViewModel::~QuestDrawerItemViewModel() {
  Destroy();
}

// The colour follows the completed flag, not the numbers: 3 of 10 shows as 3/10 in
// IN_PROGRESS_COLOR until IsCompleted turns true.
std::string QuestDrawerItemViewModel::FormatTask(const IQuestModel& quest) {
  auto& model = const_cast<IQuestModel&>(quest);
  const std::string_view colour = model.IsCompleted().Value() ? COMPLETE_COLOR : IN_PROGRESS_COLOR;
  return fmt::format("{0}: <color={1}>{2}/{3}</color>", quest.Config().DrawerDescription(), colour,
                     model.CurrentAmount().Value(), quest.Config().TargetAmount());
}

void QuestDrawerItemViewModel::OnCompleted(const bool&) {
  _questTask.Setup(FormatTask(_quest));
}

void QuestDrawerItemViewModel::OnAmount(const int32_t&) {
  _questTask.Setup(FormatTask(_quest));
}

}  // namespace burrow
