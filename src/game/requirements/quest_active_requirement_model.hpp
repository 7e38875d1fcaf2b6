#pragma once
// Met from the moment its quest starts until a completion is seen. A quest already started or
// already completed when the model is made (a reload) counts as started: the model starts met and
// goes unmet only on a completion it observes. Quest-tied spawners rely on that.

#include "game/requirements/base_requirement_model.hpp"
#include "game/requirements/i_requirement_quest.hpp"

namespace burrow {

class QuestActiveRequirementModel final : public BaseRequirementModel {
 public:
  // `quest` may be null (the model is then met and never changes); else it must outlive the model's
  // subscriptions (until Destroy).
  explicit QuestActiveRequirementModel(IRequirementQuest* quest);

 private:
  void OnStarted(const bool& started);
  void OnCompleted(const bool& completed);

  IRequirementQuest* _quest;
};

}  // namespace burrow
