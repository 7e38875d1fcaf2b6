#include "game/requirements/quest_active_requirement_model.hpp"

namespace burrow {

QuestActiveRequirementModel::QuestActiveRequirementModel(IRequirementQuest* quest)
    : BaseRequirementModel(quest == nullptr), _quest(quest) {
  if (_quest == nullptr) return;
  // Both current flags go through the started rule, so a completed quest reads as started.
  OnStarted(_quest->IsStarted().Value());
  OnStarted(_quest->IsCompleted().Value());
  Observe(_quest->IsStarted(),
          Callback<void(const bool&)>::Bind<&QuestActiveRequirementModel::OnStarted>(this));
  Observe(_quest->IsCompleted(),
          Callback<void(const bool&)>::Bind<&QuestActiveRequirementModel::OnCompleted>(this));
}

void QuestActiveRequirementModel::OnStarted(const bool& started) {
  if (started) SetActive(true);
}

void QuestActiveRequirementModel::OnCompleted(const bool& completed) {
  if (completed) SetActive(false);
}

}  // namespace burrow
