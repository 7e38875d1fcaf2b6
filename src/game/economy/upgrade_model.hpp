#pragma once
// One upgrade, moving up its ladder of rows one purchase at a time. As an attribute provider it
// contributes, for each attribute its rows name, the value of the latest row reached that names it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/attribute_map.hpp"
#include "game/economy/i_attribute_provider_model.hpp"
#include "game/economy/i_upgrade_model.hpp"
#include "game/economy/upgrade_level_save_data.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {

class UpgradeModel final : public ObservableModel<IUpgradeModel>,
                           public IUpgradeModel,
                           public IAttributeProviderModel {
 public:
  // `configs` (at least one row; they must outlive the model) in table order. A saved position
  // outside the rows is clamped to the nearest row and logged: the game still starts.
  UpgradeModel(std::string upgradeId, std::vector<const UpgradeConfigEntry*> configs,
               const std::optional<UpgradeLevelSaveData>& saveData);

  const std::string& UpgradeId() const override { return _upgradeId; }
  int32_t Level() const override { return _level; }
  int32_t MaxLevel() const override { return _maxLevel; }
  bool IsMaxLevel() const override { return _isMaxLevel; }
  const std::vector<const UpgradeConfigEntry*>& Configs() const override { return _configs; }
  const UpgradeConfigEntry& GetCurrentUpgrade() const override {
    return *_configs[static_cast<size_t>(_level)];
  }
  const UpgradeConfigEntry* GetNextUpgrade() const override;

  const AttributeMap* Attributes() const override { return &_attributes; }
  IObservable<>& OnAttributesChanged() override { return _onAttributesChanged; }

  // One position up (nothing at the maximum): attributes change, then observers hear it.
  void Upgrade();
  // Sets the position directly (debug), clamped to the rows; then as Upgrade().
  void SetLevel(int32_t level);
  UpgradeLevelSaveData ToSaveData() const { return UpgradeLevelSaveData{_level}; }

 private:
  int32_t Clamped(int32_t level, const char* operation) const;
  void UpdateLevelBounds();
  void UpdateAttributes();

  Signal<> _onAttributesChanged;
  std::string _upgradeId;
  int32_t _level = 0;
  int32_t _maxLevel = 0;
  bool _isMaxLevel = false;
  AttributeMap _attributes;
  std::vector<const UpgradeConfigEntry*> _configs;
};

}  // namespace burrow
