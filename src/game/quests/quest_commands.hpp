#pragma once
// The commands the quest window's buttons run. Each is given the level's context and a quest id;
// an unknown id is reported by the quests system and changes nothing.

#include <memory>
#include <string>
#include <vector>

#include "game/entities/i_command.hpp"
#include "game/frame/injector.hpp"

namespace burrow {

class NavigationSystem;
class QuestsSystem;
class WindowsSystem;

class StartQuestCommand final : public BaseGameCommand {
 public:
  StartQuestCommand(Context& context, std::string questId);
  void Inject(Injector& in);
  void Execute() override;

 private:
  QuestsSystem* _questsSystem = nullptr;
  std::string _questId;
};

// Finishes closing the quest window if it is still there, then collects the quest.
class CollectQuestCommand final : public BaseGameCommand {
 public:
  CollectQuestCommand(Context& context, std::string questId);
  void Inject(Injector& in);
  void Execute() override;

 private:
  QuestsSystem* _questsSystem = nullptr;
  WindowsSystem* _windowsSystem = nullptr;
  std::string _questId;
};

// Sends the camera to what the quest guidance offers for the quest; nothing when it offers nothing.
class ShowQuestTargetCommand final : public BaseGameCommand {
 public:
  ShowQuestTargetCommand(Context& context, std::string questId);
  void Inject(Injector& in);
  void Execute() override;

 private:
  NavigationSystem* _navigationSystem = nullptr;
  std::string _questId;
};

// Closes the quest window and, once it has gone, runs the commands in order. Without a quest window
// nothing runs: a button of a window that is already gone must not act.
class CloseQuestWindowCommand final : public BaseGameCommand {
 public:
  CloseQuestWindowCommand(Context& context, std::vector<std::shared_ptr<ICommand>> commands);
  void Inject(Injector& in);
  void Execute() override;

 private:
  WindowsSystem* _windowsSystem = nullptr;
  // Shared with the dismissal handler, which may run after this command is gone with its window.
  std::vector<std::shared_ptr<ICommand>> _commands;
};

}  // namespace burrow
