#pragma once
// One quest as windows, the drawer, guidance and missions read it. Observers of the model hear every
// change of IsActive, IsStarted, IsCompleted, IsCollected and CurrentAmount (not of ShowNotification).

#include <cstdint>

#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"
#include "game/quests/quest_config_entry.hpp"
#include "game/quests/quest_requirement_config_entry.hpp"

namespace burrow {

class IQuestModel : public virtual IObservable<IQuestModel> {
 public:
  virtual const QuestConfigEntry& Config() const = 0;
  // The row named by the quest's parameters; null when the requirements table has none.
  virtual const QuestRequirementConfigEntry* RequirementsConfig() const = 0;
  // Offered by its giver: the prerequisite was collected (or there is none).
  virtual IObservableValue<bool>& IsActive() = 0;
  virtual IObservableValue<bool>& IsStarted() = 0;
  virtual IObservableValue<bool>& IsCollected() = 0;
  virtual IObservableValue<bool>& IsCompleted() = 0;
  virtual IObservableValue<int32_t>& CurrentAmount() = 0;
  // Not started yet, or completed and waiting to be collected.
  virtual IObservableValue<bool>& ShowNotification() = 0;
};

}  // namespace burrow
