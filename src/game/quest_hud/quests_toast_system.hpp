#pragma once
// The progress toasts: every step of a started quest queues one, and they are shown one at a time,
// TOAST_TIME seconds of game time each, in the order the steps happened.

#include <deque>
#include <optional>
#include <string>

#include "game/frame/base_system.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/binding_list.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/quest_hud/quest_toast_model.hpp"

namespace burrow {

class IQuestModel;
class QuestsSystem;
class TimeSystem;

class QuestsToastSystem final : public BaseSystem {
 public:
  static constexpr float TOAST_TIME = 3.5f;

  QuestsToastSystem();
  ~QuestsToastSystem() override;

  void Inject(Injector& in) override;

  // The toast on screen, or none.
  IObservableValue<std::optional<QuestToastModel>>& CurrentToast() { return _currentToast; }
  // Toasts waiting behind the current one.
  size_t QueuedCount() const { return _queue.size(); }

 protected:
  void OnConnect() override;
  void OnClean() override;

 private:
  void OnQuestProgress(IQuestModel* const& quest);
  void TryShowToast();
  void DismissToast();

  QuestsSystem* _questsSystem = nullptr;
  TimeSystem* _timeSystem = nullptr;
  std::deque<QuestToastModel> _queue;
  ObservableValue<std::optional<QuestToastModel>> _currentToast;
  std::string _dismissCallback;
  BindingList _bindings;
};

}  // namespace burrow
