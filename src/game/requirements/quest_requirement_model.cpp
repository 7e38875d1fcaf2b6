/*
 * Reads the completed flag on a Check instead of observing it, and stops reading once active,
 * which latches it.
 */
#include "game/requirements/quest_requirement_model.hpp"

namespace burrow {

QuestRequirementModel::QuestRequirementModel(std::string_view questId, IRequirementQuest* quest)
    : BaseRequirementModel(questId.empty()), _questId(questId), _quest(quest) {}

void QuestRequirementModel::Check() {
  if (Active() || _quest == nullptr) return;
  SetActive(_quest->IsCompleted().Value());
}

}  // namespace burrow
