#pragma once
// The upgrades vault resources buy: one model per upgrade of the table, restored from its saved
// position, each an attribute provider of the attribute system, and a badge per upgrade filter
// saying whether anything in that group can be bought now. A purchase pays the next row's cost
// from the vault and moves the upgrade one position up; the position is saved at once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/indexed_config_table.hpp"
#include "game/economy/i_basic_inventory_model.hpp"
#include "game/economy/i_upgrade_model.hpp"
#include "game/economy/string_map.hpp"
#include "game/economy/upgrade_config_entry.hpp"
#include "game/economy/upgrade_model.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/binding_list.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class AttributeSystem;
class ResourcesSystem;
class SaveSystem;

class UpgradesSystem final : public BaseSystem {
 public:
  static constexpr std::string_view SAVE_KEY = "upgrades";

  explicit UpgradesSystem(IndexedConfigTable<UpgradeConfigEntry> config);
  ~UpgradesSystem() override;

  void Inject(Injector& in) override;

  const IndexedConfigTable<UpgradeConfigEntry>& Config() const { return _config; }
  // Every upgrade, in table order (exist from OnInit on).
  const std::vector<UpgradeModel*>& Upgrades() const { return _upgradeList; }
  // The upgrades whose current row's filter starts with `filter` (an empty filter selects all), in
  // table order.
  std::vector<UpgradeModel*> FilterUpgrades(std::string_view filter) const;
  // The badge of exactly this filter, or null when none exists (badges exist for the filters of
  // the upgrades' rows at start, and for filters asked about since).
  IObservableValue<bool>* GetBadging(std::string_view filter);
  // The upgrade with this id; null (logged) when there is none.
  UpgradeModel* GetUpgradeByType(std::string_view upgradeId) const;

  // Buys the next level when the vault can afford it; nothing at the maximum level or when too
  // poor.
  void ApplyUpgrade(std::string_view upgradeId);

 protected:
  void OnInit() override;
  void OnConnect() override;
  void OnClean() override;

 private:
  void OnUpgradeChanged(const IUpgradeModel& model);
  void OnVaultChanged(const IBasicInventoryModel& vault);
  void UpdateBadge(std::string_view filter);
  ObservableValue<bool>& Badge(std::string_view filter);

  ResourcesSystem* _resourcesSystem = nullptr;
  SaveSystem* _levelSaveSystem = nullptr;
  AttributeSystem* _attributeSystem = nullptr;
  std::vector<std::string> _upgradeFilters;  // each once, in order of first appearance
  IndexedConfigTable<UpgradeConfigEntry> _config;
  std::vector<std::unique_ptr<UpgradeModel>> _upgrades;
  std::vector<UpgradeModel*> _upgradeList;
  StringMap<UpgradeModel*> _upgradesById;
  StringMap<std::unique_ptr<ObservableValue<bool>>> _badgesByUpgradeFilter;
  BindingList _bindings;
};

}  // namespace burrow
