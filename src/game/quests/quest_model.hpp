#pragma once
// One quest's state, restored from its record. It is also what quest requirements and quest locks
// read (IRequirementQuest). Loading notifies nobody: the observables are registered as children only
// once the derived values are set.

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/quests/i_quest_model.hpp"
#include "game/quests/quest_save_data.hpp"
#include "game/requirements/i_requirement_quest.hpp"

namespace burrow {

class QuestModel final : public ObservableModel<IQuestModel>, public IQuestModel, public IRequirementQuest {
 public:
  // `config` and `requirementsConfig` (null: the table has no row) belong to the quests tables and
  // outlive the model.
  QuestModel(const QuestConfigEntry& config, const QuestRequirementConfigEntry* requirementsConfig,
             const std::optional<QuestSaveData>& saved);
  ~QuestModel() override;

  const QuestConfigEntry& Config() const override { return _config; }
  const QuestRequirementConfigEntry* RequirementsConfig() const override { return _requirementsConfig; }
  IObservableValue<bool>& IsActive() override { return _isActive; }
  IObservableValue<bool>& IsStarted() override { return _isStarted; }
  IObservableValue<bool>& IsCollected() override { return _isCollected; }
  IObservableValue<bool>& IsCompleted() override { return _isCompleted; }
  IObservableValue<int32_t>& CurrentAmount() override { return _currentAmount; }
  IObservableValue<bool>& ShowNotification() override { return _showNotification; }
  std::string_view QuestName() const override { return _config.QuestName(); }

  const std::string& Id() const { return _config.Id(); }
  void Activate();
  void Start();
  // Adds the whole amount, even past the target.
  void TaskProgress(int32_t amount);
  // Only a completed quest is collected.
  void Collect();

  QuestSaveData GetSaveData() const;

 private:
  void UpdateCompleted();
  void UpdateNotification();

  const QuestConfigEntry& _config;
  const QuestRequirementConfigEntry* _requirementsConfig;
  ObservableValue<bool> _isActive;
  ObservableValue<bool> _isStarted;
  ObservableValue<bool> _isCompleted;
  ObservableValue<bool> _isCollected;
  ObservableValue<int32_t> _currentAmount;
  ObservableValue<bool> _showNotification;
};

}  // namespace burrow
