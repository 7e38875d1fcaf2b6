/*
 * Ties a lock to one quest's collected flag: subscribing looks the quest up through the
 * requirement system and keeps the pointer, and the label is then built from that pointer.
 * Injection therefore has to come before subscribing, and subscribing before the label is set up,
 * or the label names no quest.
 */
#include "game/requirements/quest_lock_controller.hpp"

#include <memory>

#include "engine/log/debug.hpp"
#include "game/frame/injector.hpp"
#include "game/requirements/quest_lock_view.hpp"
#include "game/requirements/requirement_system.hpp"

namespace burrow {

void QuestLockController::Inject(Injector& in) {
  BaseLockController::Inject(in);
  in(_requirementSystem);
}

bool QuestLockController::SubscribeToUnlock() {
  IQuestLookup* quests = _requirementSystem != nullptr ? _requirementSystem->QuestLookup() : nullptr;
  // An empty id skips the lookup and ends like an unknown one: no quest, a warning and no
  // subscription.
  _quest = quests != nullptr && !_questId.empty() ? quests->FindQuest(_questId) : nullptr;
  if (_quest == nullptr) {
    Debug::LogWarningF(
        "QuestLockController on '{0}': no quest '{1}' in this level; the object stays as placed",
        gameObject().name(), _questId);
    // The label still says the object is locked, by a quest nobody can name.
    return true;
  }
  Observe(_quest->IsCollected(),
          Callback<void(const bool&)>::Bind<&QuestLockController::OnQuestCollected>(this), true);
  return true;
}

void QuestLockController::SetupLabel(GameObject& view) {
  if (auto* lockView = view.GetComponent<QuestLockView>())
    lockView->Setup(std::make_unique<QuestLockViewModel>(_quest));
}

void QuestLockController::ReleaseLabel(GameObject& view) {
  if (auto* lockView = view.GetComponent<QuestLockView>()) lockView->DestroyViewModel();
}

}  // namespace burrow
