#pragma once
// One row of the quest requirements table: the single thing a quest counts (an enemy row, a
// resource type or an item). Exactly one column is meant to be filled.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"

namespace burrow {

class QuestRequirementConfigEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using R = QuestRequirementConfigEntry;
    return std::tuple{CsvColumn{"id", &R::_id}, CsvColumn{"requiredEnemyType", &R::_requiredEnemyType},
                      CsvColumn{"requiredItemType", &R::_requiredItemType},
                      CsvColumn{"requiredResourceType", &R::_requiredResourceType}};
  }

  QuestRequirementConfigEntry() = default;
  // For tests and tools.
  QuestRequirementConfigEntry(std::string id, std::string enemy, std::string item, std::string resource)
      : _id(std::move(id)),
        _requiredEnemyType(std::move(enemy)),
        _requiredItemType(std::move(item)),
        _requiredResourceType(std::move(resource)) {}

  const std::string& Id() const override { return _id; }
  const std::string& RequiredEnemyType() const { return _requiredEnemyType; }
  const std::string& RequiredItemType() const { return _requiredItemType; }
  const std::string& RequiredResourceType() const { return _requiredResourceType; }

  bool IsEnemy() const { return !_requiredEnemyType.empty(); }
  bool IsResource() const { return !_requiredResourceType.empty(); }
  bool IsItem() const { return !_requiredItemType.empty(); }

  // The first filled column in the order enemy, resource, item; with none filled, a warning naming
  // the row and nothing.
  std::optional<std::string_view> GetRequiredEntityId() const;

 private:
  std::string _id;
  std::string _requiredEnemyType;
  std::string _requiredItemType;
  std::string _requiredResourceType;
};

}  // namespace burrow
