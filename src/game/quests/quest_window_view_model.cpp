/*
 * Turns one quest's state into the texts and flags the window binds to, and builds the commands
 * behind its buttons. Title, description and icon are copied once from the quest's config, while
 * progress and button visibility are recomputed whenever the quest's flags or amount change.
 */
#include "game/quests/quest_window_view_model.hpp"

#include <vector>

#include <fmt/format.h>

#include "game/quests/i_quest_model.hpp"
#include "game/quests/quest_commands.hpp"

namespace burrow {

QuestWindowViewModel::QuestWindowViewModel(Context& context, IQuestModel& quest)
    : BaseGameWindowViewModel(context),
      _quest(quest),
      _titleText(quest.Config().QuestName()),
      _descriptionText(quest.Config().Description()),
      _iconUrl(quest.Config().QuestImage()) {
  InjectFields(*this);
  const std::string& id = quest.Config().Id();
  // The qualified name is needed: inside this class, StartQuestCommand alone means the accessor
  // method. The target command is added second, after the start.
  std::vector<std::shared_ptr<ICommand>> onStart{std::make_shared<::burrow::StartQuestCommand>(context, id)};
  if (quest.Config().CameraNavigateOnStart())
    onStart.push_back(std::make_shared<ShowQuestTargetCommand>(context, id));
  _startQuestCommand = std::make_unique<CloseQuestWindowCommand>(context, std::move(onStart));
  _collectQuestCommand = std::make_unique<CloseQuestWindowCommand>(
      context,
      std::vector<std::shared_ptr<ICommand>>{std::make_shared<::burrow::CollectQuestCommand>(context, id)});
  _closeAndNavigate = std::make_unique<CloseQuestWindowCommand>(
      context, std::vector<std::shared_ptr<ICommand>>{std::make_shared<ShowQuestTargetCommand>(context, id)});
  for (IObservableValue<bool>* flag : {&quest.IsStarted(), &quest.IsCompleted(), &quest.IsCollected()})
    Observe(*flag, Callback<void(const bool&)>::Bind<&QuestWindowViewModel::OnFlagChanged>(this));
  Observe(quest.CurrentAmount(),
          Callback<void(const int32_t&)>::Bind<&QuestWindowViewModel::OnAmountChanged>(this));
  // Both handlers ignore their argument and read the quest itself, so these calls fill in the
  // first values whatever is passed.
  OnFlagChanged(false);
  OnAmountChanged(0);
}

QuestWindowViewModel::~QuestWindowViewModel() {
  // The quest outlives the window: undo the subscriptions to it now.
  Destroy();
}

void QuestWindowViewModel::OnFlagChanged(const bool&) {
  const bool started = _quest.IsStarted().Value();
  const bool completed = _quest.IsCompleted().Value();
  _isQuestStarted.Setup(started);
  // Started at 3 of 5 shows search; completed shows collect instead; completed and collected shows
  // neither.
  _showSearchButton.Setup(started && !completed);
  _showCollectButton.Setup(completed && !_quest.IsCollected().Value());
}

void QuestWindowViewModel::OnAmountChanged(const int32_t&) {
  _progressText.Setup(
      fmt::format("Progress {0} of {1}", _quest.CurrentAmount().Value(), _quest.Config().TargetAmount()));
}

}  // namespace burrow
