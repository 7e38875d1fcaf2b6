/*
 * Tracks a position in a list of rows and publishes the current row's value as an attribute. Each
 * move updates the position, then the bounds, then the attributes, and only then notifies the
 * model's observers, so they see a consistent state.
 */
#include "game/economy/upgrade_model.hpp"

#include <cassert>

#include "engine/log/debug.hpp"

namespace burrow {

UpgradeModel::UpgradeModel(std::string upgradeId, std::vector<const UpgradeConfigEntry*> configs,
                           const std::optional<UpgradeLevelSaveData>& saveData)
    : _upgradeId(std::move(upgradeId)), _configs(std::move(configs)) {
  assert(!_configs.empty() && "an upgrade has at least its starting row");
  _level = saveData ? Clamped(saveData->level, "saved level") : 0;
  UpdateLevelBounds();
  UpdateAttributes();
}

// The result is used as an unchecked index by GetCurrentUpgrade. With three rows, 5 becomes 2 and
// -1 becomes 0.
int32_t UpgradeModel::Clamped(int32_t level, const char* operation) const {
  const int32_t last = static_cast<int32_t>(_configs.size()) - 1;
  if (level >= 0 && level <= last) return level;
  const int32_t clamped = level < 0 ? 0 : last;
  Debug::LogErrorF("UpgradeModel: {0} {1} of upgrade {2} is outside its {3} rows, using {4}", operation,
                   level, _upgradeId, _configs.size(), clamped);
  return clamped;
}

const UpgradeConfigEntry* UpgradeModel::GetNextUpgrade() const {
  if (_isMaxLevel) return nullptr;
  return _configs[static_cast<size_t>(_level) + 1];
}

void UpgradeModel::UpdateLevelBounds() {
  _maxLevel = static_cast<int32_t>(_configs.size()) - 1;
  // Must be refreshed after each change of _level, since GetNextUpgrade relies on it to stay
  // inside the rows. With three rows, position 1 still has a next row and position 2 is the
  // maximum.
  _isMaxLevel = static_cast<size_t>(_level) + 1 >= _configs.size();
}

void UpgradeModel::UpdateAttributes() {
  const UpgradeConfigEntry& row = GetCurrentUpgrade();
  _attributes[row.Type()] = row.Value();
  _onAttributesChanged.Notify();
}

void UpgradeModel::Upgrade() {
  if (_isMaxLevel) return;
  ++_level;
  UpdateLevelBounds();
  UpdateAttributes();
  NotifySelf();
}

void UpgradeModel::SetLevel(int32_t level) {
  _level = Clamped(level, "level");
  UpdateLevelBounds();
  UpdateAttributes();
  NotifySelf();
}

}  // namespace burrow
