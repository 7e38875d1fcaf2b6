#pragma once
// What the quest window shows of one quest and what its buttons do: start (then, for a quest that
// asks for it, show its target), collect, and search (show the target). Each button closes the
// window first and acts once it has gone.

#include <memory>
#include <string>

#include "game/entities/i_command.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/ui/base_window_view.hpp"

namespace burrow {

class IQuestModel;

class QuestWindowViewModel final : public BaseGameWindowViewModel<QuestWindowViewModel> {
 public:
  // The quest belongs to the quests system and outlives the window.
  QuestWindowViewModel(Context& context, IQuestModel& quest);
  ~QuestWindowViewModel() override;

  void Inject(Injector&) {}

  IObservableValue<std::string>& TitleText() { return _titleText; }
  IObservableValue<std::string>& DescriptionText() { return _descriptionText; }
  IObservableValue<std::string>& IconUrl() { return _iconUrl; }
  IObservableValue<std::string>& ProgressText() { return _progressText; }
  IObservableValue<bool>& IsQuestStarted() { return _isQuestStarted; }
  // Started and not completed: the player may ask where to go.
  IObservableValue<bool>& ShowSearchButton() { return _showSearchButton; }
  // Completed and not collected.
  IObservableValue<bool>& ShowCollectButton() { return _showCollectButton; }

  ICommand& StartQuestCommand() { return *_startQuestCommand; }
  ICommand& CollectQuestCommand() { return *_collectQuestCommand; }
  ICommand& CloseAndNavigate() { return *_closeAndNavigate; }

  IQuestModel& Quest() const { return _quest; }

 private:
  void OnFlagChanged(const bool&);
  void OnAmountChanged(const int32_t&);

  IQuestModel& _quest;
  ObservableValue<std::string> _titleText;
  ObservableValue<std::string> _descriptionText;
  ObservableValue<std::string> _iconUrl;
  ObservableValue<std::string> _progressText;
  ObservableValue<bool> _isQuestStarted;
  ObservableValue<bool> _showSearchButton;
  ObservableValue<bool> _showCollectButton;
  std::unique_ptr<ICommand> _startQuestCommand;
  std::unique_ptr<ICommand> _collectQuestCommand;
  std::unique_ptr<ICommand> _closeAndNavigate;
};

}  // namespace burrow
