/*
 * Copies the quest's name once, at construction, so only the collected flag is followed
 * afterwards; a null quest leaves nothing to follow.
 */
#include "game/requirements/quest_lock_view_model.hpp"

namespace burrow {

QuestLockViewModel::QuestLockViewModel(IRequirementQuest* quest)
    : _questNameText(quest != nullptr ? std::string(quest->QuestName()) : std::string(UNKNOWN_QUEST)) {
  RegisterChildObservable(_isUnlocked);
  if (quest == nullptr) return;
  Observe(quest->IsCollected(), Callback<void(const bool&)>::Bind<&QuestLockViewModel::OnCollected>(this),
          true);
}

}  // namespace burrow
