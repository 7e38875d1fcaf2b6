#pragma once
// What requirements and quest locks read from one quest: its three progress flags and its title.
// The quests system's models provide it; a requirement only observes, it never changes a quest.

#include <string_view>

#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class IRequirementQuest {
 public:
  virtual ~IRequirementQuest() = default;

  virtual IObservableValue<bool>& IsStarted() = 0;
  virtual IObservableValue<bool>& IsCompleted() = 0;
  // The reward was collected.
  virtual IObservableValue<bool>& IsCollected() = 0;
  // The title of the quest row, as windows show it.
  virtual std::string_view QuestName() const = 0;

 protected:
  IRequirementQuest() = default;
  IRequirementQuest(const IRequirementQuest&) = default;
  IRequirementQuest& operator=(const IRequirementQuest&) = default;
};

}  // namespace burrow
