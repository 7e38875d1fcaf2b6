/*
 * Implements the quest window's button commands, which act through systems injected in their
 * constructors. Execute does nothing with a system that was not injected. Starting and collecting
 * go to the quests system by id, and showing a target goes through a provider to the navigation
 * system. CloseQuestWindowCommand wraps other commands and defers them until the window's
 * dismissal.
 */
#include "game/quests/quest_commands.hpp"

#include <list>

#include "game/camera/navigation_system.hpp"
#include "game/quests/i_quest_target_provider.hpp"
#include "game/quests/quest_window_view.hpp"
#include "game/quests/quests_system.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow {

StartQuestCommand::StartQuestCommand(Context& context, std::string questId)
    : BaseGameCommand(context), _questId(std::move(questId)) {
  InjectFields(*this);
}

void StartQuestCommand::Inject(Injector& in) {
  in(_questsSystem);
}

void StartQuestCommand::Execute() {
  if (_questsSystem != nullptr) _questsSystem->StartQuest(_questId);
}

CollectQuestCommand::CollectQuestCommand(Context& context, std::string questId)
    : BaseGameCommand(context), _questId(std::move(questId)) {
  InjectFields(*this);
}

void CollectQuestCommand::Inject(Injector& in) {
  in(_questsSystem);
  in(_windowsSystem);
}

void CollectQuestCommand::Execute() {
  if (_windowsSystem != nullptr) {
    if (auto* window = _windowsSystem->GetWindow<QuestWindowView>(QuestWindowView::VIEW_NAME))
      window->PostClose();
  }
  // Runs whether or not a window was found, so collecting does not depend on the window being
  // open.
  if (_questsSystem != nullptr) _questsSystem->Collect(_questId);
}

ShowQuestTargetCommand::ShowQuestTargetCommand(Context& context, std::string questId)
    : BaseGameCommand(context), _questId(std::move(questId)) {
  InjectFields(*this);
}

void ShowQuestTargetCommand::Inject(Injector& in) {
  in(_navigationSystem);
}

void ShowQuestTargetCommand::Execute() {
  if (_navigationSystem == nullptr) return;
  const std::list<IQuestTargetProvider*> providers = GetContext().GetSystems<IQuestTargetProvider>();
  if (providers.empty()) return;
  // Just the first provider is asked; if it returns null, no other is tried and the camera is not
  // sent anywhere.
  if (GameObject* target = providers.front()->GetSuitableTarget(_questId))
    _navigationSystem->NavigateTo(*target);
}

CloseQuestWindowCommand::CloseQuestWindowCommand(Context& context,
                                                 std::vector<std::shared_ptr<ICommand>> commands)
    : BaseGameCommand(context), _commands(std::move(commands)) {
  InjectFields(*this);
}

void CloseQuestWindowCommand::Inject(Injector& in) {
  in(_windowsSystem);
}

void CloseQuestWindowCommand::Execute() {
  if (_windowsSystem == nullptr) return;
  auto* window = _windowsSystem->GetWindow<QuestWindowView>(QuestWindowView::VIEW_NAME);
  if (window == nullptr) return;
  // The handler is added before the close starts, so a dismissal raised during PlayOnClose is
  // still heard. It captures a copy of the shared pointers, which keeps the commands alive until
  // it has run.
  window->OnDismiss().Add([commands = _commands](IWindowView&) {
    for (const auto& command : commands) command->Execute();
  });
  window->PlayOnClose();
}

}  // namespace burrow
