#pragma once
// The label of a quest lock: the quest's title, and whether its reward was collected. Without a
// quest it names "Unknown Quest" and reads locked for good.

#include <string>

#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/requirements/i_requirement_quest.hpp"

namespace burrow {

class QuestLockViewModel final : public BaseViewModel<QuestLockViewModel> {
 public:
  static constexpr const char* UNKNOWN_QUEST = "Unknown Quest";

  // `quest` may be null; when set it must outlive the view model's subscriptions (until Destroy).
  explicit QuestLockViewModel(IRequirementQuest* quest);
  ~QuestLockViewModel() override { Destroy(); }

  IObservableValue<bool>& IsUnlocked() { return _isUnlocked; }
  IObservableValue<std::string>& QuestNameText() { return _questNameText; }

 private:
  void OnCollected(const bool& collected) { _isUnlocked.Setup(collected); }

  ObservableValue<bool> _isUnlocked{false};
  ObservableValue<std::string> _questNameText;
};

}  // namespace burrow
