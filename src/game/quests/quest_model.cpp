/*
 * Keeps one quest's state in observables and recomputes two of them, completed and notification,
 * from the rest. Each change sets its own value first and then refreshes what depends on it.
 * UpdateCompleted has to run before UpdateNotification, which reads its result.
 */
#include "game/quests/quest_model.hpp"

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

int32_t SavedAmount(const QuestConfigEntry& config, const std::optional<QuestSaveData>& saved) {
  if (!saved) return 0;
  if (saved->currentAmount >= 0) return saved->currentAmount;
  // A hand-edited or damaged record: counting from below zero would hide progress the player made.
  Debug::LogWarningF("QuestModel: quest {0} was saved with currentAmount {1}; counting from 0", config.Id(),
                     saved->currentAmount);
  return 0;
}

}  // namespace

QuestModel::QuestModel(const QuestConfigEntry& config, const QuestRequirementConfigEntry* requirementsConfig,
                       const std::optional<QuestSaveData>& saved)
    : _config(config),
      _requirementsConfig(requirementsConfig),
      _isActive(config.QuestIdPrerequisite().empty()),
      _isStarted(saved.has_value() && saved->isStarted),
      _isCollected(saved.has_value() && saved->isCollected),
      _currentAmount(SavedAmount(config, saved)) {
  UpdateCompleted();
  UpdateNotification();
  RegisterChildObservable<bool>(_isActive);
  RegisterChildObservable<bool>(_isStarted);
  RegisterChildObservable<bool>(_isCompleted);
  RegisterChildObservable<bool>(_isCollected);
  RegisterChildObservable<int32_t>(_currentAmount);
}

QuestModel::~QuestModel() {
  // The children are members: undo their subscriptions while they are alive.
  Destroy();
}

void QuestModel::Activate() {
  _isActive.Setup(true);
}

void QuestModel::Start() {
  _isStarted.Setup(true);
  UpdateNotification();
}

void QuestModel::TaskProgress(int32_t amount) {
  // With a target of 5, adding 3 to 4 stores 7 and completes the quest.
  _currentAmount.Setup(_currentAmount.Value() + amount);
  UpdateCompleted();
  UpdateNotification();
}

void QuestModel::Collect() {
  if (!_isCompleted.Value()) return;
  _isCollected.Setup(true);
  UpdateNotification();
}

QuestSaveData QuestModel::GetSaveData() const {
  // Completion is not saved: the constructor derives it again from the amount and the table's
  // current target.
  return QuestSaveData{_currentAmount.Value(), _isCollected.Value(), _isStarted.Value()};
}

void QuestModel::UpdateCompleted() {
  _isCompleted.Setup(_currentAmount.Value() >= _config.TargetAmount());
}

void QuestModel::UpdateNotification() {
  // A started quest at 3 of 5 shows nothing, at 5 of 5 it notifies, and collecting it turns the
  // notification off.
  _showNotification.Setup(!_isStarted.Value() || (_isCompleted.Value() && !_isCollected.Value()));
}

}  // namespace burrow
