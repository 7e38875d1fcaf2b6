#pragma once
// Where a quest-tied spawner learns whether its quest has begun. The requirements of the quests
// implement it; until a level registers one, every spawner is active from the start.

#include <string_view>

#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class IQuestActivitySource {
 public:
  virtual ~IQuestActivitySource() = default;
  // The flag that turns true when the quest's requirement is first active, or null when there is
  // no such quest (the spawner is then active at once). It must live as long as the level.
  virtual IObservableValue<bool>* QuestActivity(std::string_view questId) = 0;

 protected:
  IQuestActivitySource() = default;
  IQuestActivitySource(const IQuestActivitySource&) = default;
  IQuestActivitySource& operator=(const IQuestActivitySource&) = default;
};

}  // namespace burrow
