/*
 * Turns quest progress signals into toasts and publishes them through _currentToast.
 * OnQuestProgress appends to the queue, and TryShowToast moves the front entry into _currentToast
 * when that is empty. A time system callback then runs DismissToast, which clears the toast and
 * tries the next.
 */
#include "game/quest_hud/quests_toast_system.hpp"

#include "game/quests/quests_system.hpp"
#include "game/time/time_system.hpp"

namespace burrow {

QuestsToastSystem::QuestsToastSystem() = default;

QuestsToastSystem::~QuestsToastSystem() = default;

void QuestsToastSystem::Inject(Injector& in) {
  in(_questsSystem);
  in(_timeSystem);
}

void QuestsToastSystem::OnConnect() {
  if (_questsSystem == nullptr) return;
  _bindings.Observe(_questsSystem->QuestProgressSignal(),
                    Callback<void(IQuestModel* const&)>::Bind<&QuestsToastSystem::OnQuestProgress>(this));
}

void QuestsToastSystem::OnClean() {
  _bindings.DestroyAll();
  // The pending callback captures this system, so it is cancelled before its id is dropped.
  if (_timeSystem != nullptr) _timeSystem->CancelCallback(_dismissCallback);
  _dismissCallback.clear();
  _queue.clear();
}

void QuestsToastSystem::OnQuestProgress(IQuestModel* const& quest) {
  if (quest == nullptr) return;
  _queue.emplace_back(*quest);
  // Without a clock nothing would take a toast down and it would block every later one: such a
  // level shows each toast only until the next step.
  if (_timeSystem == nullptr) _currentToast.Setup(std::nullopt);
  TryShowToast();
}

void QuestsToastSystem::TryShowToast() {
  // A filled _currentToast means busy; the queue waits for DismissToast to call here again.
  if (_currentToast.Value().has_value() || _queue.empty()) return;
  const QuestToastModel toast = _queue.front();
  _queue.pop_front();
  _currentToast.Setup(toast);
  if (_timeSystem == nullptr) return;
  // Shown at game time 10, a toast is dismissed at 13.5.
  _dismissCallback =
      _timeSystem->RegisterCallback(_timeSystem->GetTime() + TOAST_TIME, [this](float) { DismissToast(); });
}

void QuestsToastSystem::DismissToast() {
  _dismissCallback.clear();
  _currentToast.Setup(std::nullopt);
  TryShowToast();
}

}  // namespace burrow
