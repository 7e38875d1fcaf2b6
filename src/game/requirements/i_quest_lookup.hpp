#pragma once
// The quests as requirements and locks need them: found by id, found by reward, and one signal per
// completion. The quests system implements it; a level without quests registers nothing, and then
// quest requirements stay inactive and quest locks name no quest.
//
// Every quest handed out lives as long as the level.

#include <string_view>

#include "game/mvvm/i_observable.hpp"
#include "game/requirements/i_requirement_quest.hpp"

namespace burrow {

class IQuestLookup {
 public:
  virtual ~IQuestLookup() = default;

  // The quest with that id, or null (the lookup reports an unknown id itself).
  virtual IRequirementQuest* FindQuest(std::string_view questId) = 0;
  // The first quest, in the quests' own order, whose reward is that item; null when none.
  virtual IRequirementQuest* FirstQuestRewarding(std::string_view itemId) = 0;
  // Fires with the quest each time one completes.
  virtual IObservable<IRequirementQuest*>& QuestCompleted() = 0;

 protected:
  IQuestLookup() = default;
  IQuestLookup(const IQuestLookup&) = default;
  IQuestLookup& operator=(const IQuestLookup&) = default;
};

}  // namespace burrow
