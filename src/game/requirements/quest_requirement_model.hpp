#pragma once
// Met once its quest is completed, and then for good. An empty quest id is met from the start; a
// quest that cannot be found (no quests in the level, an unknown id) leaves it unmet for good.

#include <string>
#include <string_view>

#include "game/requirements/base_requirement_model.hpp"
#include "game/requirements/i_requirement_quest.hpp"

namespace burrow {

class QuestRequirementModel final : public BaseRequirementModel {
 public:
  // `quest` may be null; when set it must outlive the model.
  QuestRequirementModel(std::string_view questId, IRequirementQuest* quest);

  const std::string& QuestId() const { return _questId; }
  IRequirementQuest* Quest() const { return _quest; }
  void Check();

 private:
  std::string _questId;
  IRequirementQuest* _quest;
};

}  // namespace burrow
