#pragma once
// One row of the quests table: what a quest asks for, who offers it, what it pays and what must be
// collected before it.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"
#include "game/quests/quest_type.hpp"

namespace burrow {

class QuestConfigEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using R = QuestConfigEntry;
    return std::tuple{CsvColumn{"id", &R::_id},
                      CsvColumn{"parameters", &R::_parameters},
                      CsvColumn{"questName", &R::_questName},
                      CsvColumn{"questType", &R::_questType},
                      CsvColumn{"questImage", &R::_questImage},
                      CsvColumn{"description", &R::_description},
                      CsvColumn{"drawerDescription", &R::_drawerDescription},
                      CsvColumn{"targetAmount", &R::_targetAmount},
                      CsvColumn{"rewardItemId", &R::_rewardItemId},
                      CsvColumn{"questIdPrerequisite", &R::_questIdPrerequisite},
                      CsvColumn{"questGiverId", &R::_questGiverId},
                      CsvColumn{"cameraNavigateOnStart", &R::_cameraNavigateOnStart},
                      CsvColumn{"pomrikMissionId", &R::_pomrikMissionId}};
  }

  QuestConfigEntry() = default;
  // For tests and tools: the columns that decide how a quest plays.
  QuestConfigEntry(std::string id, std::string requirementsId, std::string questType, int32_t targetAmount,
                   std::string rewardItemId = {}, std::string questIdPrerequisite = {},
                   std::string questName = {})
      : _id(std::move(id)),
        _parameters(std::move(requirementsId)),
        _questName(std::move(questName)),
        _questType(std::move(questType)),
        _targetAmount(targetAmount),
        _rewardItemId(std::move(rewardItemId)),
        _questIdPrerequisite(std::move(questIdPrerequisite)) {}

  const std::string& Id() const override { return _id; }
  // The id of the quest's requirement row.
  const std::string& RequirementsId() const { return _parameters; }
  const std::string& QuestName() const { return _questName; }
  const std::string& QuestTypeName() const { return _questType; }
  // The parsed questType; nothing when it names no type.
  std::optional<QuestType> TryQuestType() const { return EnumUtils::TryParseEnum<QuestType>(_questType); }
  const std::string& QuestImage() const { return _questImage; }
  const std::string& Description() const { return _description; }
  const std::string& DrawerDescription() const { return _drawerDescription; }
  int32_t TargetAmount() const { return _targetAmount; }
  // Empty: the quest pays nothing.
  const std::string& RewardItemId() const { return _rewardItemId; }
  // Empty: available from the start.
  const std::string& QuestIdPrerequisite() const { return _questIdPrerequisite; }
  const std::string& QuestGiverId() const { return _questGiverId; }
  bool CameraNavigateOnStart() const { return _cameraNavigateOnStart; }
  // 0 or less: not reported to the publisher's mission tracking.
  int32_t PomrikMissionId() const { return _pomrikMissionId; }

  // Test and tool set-up.
  void SetCameraNavigateOnStart(bool value) { _cameraNavigateOnStart = value; }
  void SetQuestGiverId(std::string value) { _questGiverId = std::move(value); }
  void SetPomrikMissionId(int32_t value) { _pomrikMissionId = value; }

 private:
  std::string _id;
  std::string _parameters;
  std::string _questName;
  std::string _questType;
  std::string _questImage;
  std::string _description;
  std::string _drawerDescription;
  int32_t _targetAmount = 0;
  std::string _rewardItemId;
  std::string _questIdPrerequisite;
  std::string _questGiverId;
  bool _cameraNavigateOnStart = false;
  int32_t _pomrikMissionId = 0;
};

}  // namespace burrow
