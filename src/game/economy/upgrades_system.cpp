/*
 * Turns table rows and saved positions into upgrade models, and links them to the vault, the
 * attributes and the badges. OnInit builds the models; OnConnect then registers them and starts
 * listening to the vault. A purchase spends first and moves the model second, and the model's
 * notification leads back to OnUpgradeChanged, which saves the position and refreshes the badge.
 * Vault changes refresh the badge of each known filter.
 */
#include "game/economy/upgrades_system.hpp"

#include <algorithm>

#include "engine/log/debug.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {

UpgradesSystem::UpgradesSystem(IndexedConfigTable<UpgradeConfigEntry> config) : _config(std::move(config)) {}

UpgradesSystem::~UpgradesSystem() = default;

void UpgradesSystem::Inject(Injector& in) {
  in(_resourcesSystem);
  in(_levelSaveSystem);
  in(_attributeSystem);
}

void UpgradesSystem::OnInit() {
  for (const std::string& upgradeId : _config.IndexValues()) {
    const ConfigTable<UpgradeConfigEntry>* rows = _config.GetByIndex(upgradeId);
    if (rows == nullptr || rows->Entries().empty()) continue;
    std::optional<UpgradeLevelSaveData> saved;
    if (_levelSaveSystem != nullptr)
      saved = _levelSaveSystem->Deserialize<UpgradeLevelSaveData>(SAVE_KEY, upgradeId);
    auto model = std::make_unique<UpgradeModel>(upgradeId, rows->Entries(), saved);
    _bindings.Observe(static_cast<IObservable<IUpgradeModel>&>(*model),
                      Callback<void(const IUpgradeModel&)>::Bind<&UpgradesSystem::OnUpgradeChanged>(this));
    // Taken from the current row, so the restored position decides which filter is listed. The
    // search below keeps a filter shared by several upgrades from being added twice.
    const std::string& filter = model->GetCurrentUpgrade().UpgradeFilter();
    if (std::find(_upgradeFilters.begin(), _upgradeFilters.end(), filter) == _upgradeFilters.end()) {
      _upgradeFilters.push_back(filter);
    }
    // The raw pointers stay valid after the move below, because _upgrades takes over the same heap
    // object.
    _upgradesById.emplace(upgradeId, model.get());
    _upgradeList.push_back(model.get());
    _upgrades.push_back(std::move(model));
  }
}

void UpgradesSystem::OnConnect() {
  if (_attributeSystem != nullptr) {
    for (UpgradeModel* model : _upgradeList) _attributeSystem->AddAttributeProvider(*model);
  }
  if (_resourcesSystem == nullptr) return;
  // The vault exists only after ResourcesSystem::OnInit, so that must have run by now.
  IBasicInventoryModel& vault = _resourcesSystem->VaultResources();
  _bindings.Observe(static_cast<IObservable<IBasicInventoryModel>&>(vault),
                    Callback<void(const IBasicInventoryModel&)>::Bind<&UpgradesSystem::OnVaultChanged>(this));
  // Called by hand to create the badges and give them a value before the vault first changes.
  OnVaultChanged(vault);
}

void UpgradesSystem::OnClean() {
  // The observers are dropped before the models are destroyed; the model objects themselves stay
  // owned by _upgrades.
  _bindings.DestroyAll();
  for (UpgradeModel* model : _upgradeList) model->Destroy();
}

std::vector<UpgradeModel*> UpgradesSystem::FilterUpgrades(std::string_view filter) const {
  std::vector<UpgradeModel*> selected;
  for (UpgradeModel* model : _upgradeList) {
    // A prefix match: "hero" also selects an upgrade whose filter is "hero_speed".
    if (model->GetCurrentUpgrade().UpgradeFilter().starts_with(filter)) selected.push_back(model);
  }
  return selected;
}

IObservableValue<bool>* UpgradesSystem::GetBadging(std::string_view filter) {
  // Only an exact filter is found here, and a miss creates nothing; entries are added by Badge.
  const auto found = _badgesByUpgradeFilter.find(filter);
  return found == _badgesByUpgradeFilter.end() ? nullptr : found->second.get();
}

UpgradeModel* UpgradesSystem::GetUpgradeByType(std::string_view upgradeId) const {
  const auto found = _upgradesById.find(upgradeId);
  if (found != _upgradesById.end()) return found->second;
  Debug::LogErrorF("UpgradesSystem.GetUpgradeByType: no upgrade with id {0}", upgradeId);
  return nullptr;
}

void UpgradesSystem::ApplyUpgrade(std::string_view upgradeId) {
  UpgradeModel* model = GetUpgradeByType(upgradeId);
  // The maximum test also protects the next line, where GetNextUpgrade would return null.
  if (model == nullptr || model->IsMaxLevel() || _resourcesSystem == nullptr) return;
  const std::vector<InventoryEntry> price = model->GetNextUpgrade()->Price();
  // DeductVaultResources skips an unaffordable price without reporting it, so this test is what
  // keeps the level from rising unpaid.
  if (!_resourcesSystem->VaultResources().CanAfford(price)) return;
  _resourcesSystem->DeductVaultResources(price);
  model->Upgrade();
}

void UpgradesSystem::OnUpgradeChanged(const IUpgradeModel& model) {
  if (_levelSaveSystem != nullptr) {
    _levelSaveSystem->Serialize(SAVE_KEY, model.UpgradeId(), UpgradeLevelSaveData{model.Level()});
  }
  UpdateBadge(model.GetCurrentUpgrade().UpgradeFilter());
}

void UpgradesSystem::OnVaultChanged(const IBasicInventoryModel&) {
  for (const std::string& filter : _upgradeFilters) UpdateBadge(filter);
}

ObservableValue<bool>& UpgradesSystem::Badge(std::string_view filter) {
  auto found = _badgesByUpgradeFilter.find(filter);
  if (found == _badgesByUpgradeFilter.end()) {
    // The map holds pointers, so a badge keeps its address when the map grows, and references
    // handed out earlier stay valid.
    found =
        _badgesByUpgradeFilter.emplace(std::string(filter), std::make_unique<ObservableValue<bool>>(false))
            .first;
  }
  return *found->second;
}

void UpgradesSystem::UpdateBadge(std::string_view filter) {
  ObservableValue<bool>& badge = Badge(filter);
  bool affordable = false;
  if (_resourcesSystem != nullptr) {
    const IBasicInventoryModel& vault = _resourcesSystem->VaultResources();
    for (const UpgradeModel* model : FilterUpgrades(filter)) {
      const UpgradeConfigEntry* next = model->GetNextUpgrade();
      // An upgrade at its maximum has no next row and cannot light the badge. One affordable
      // upgrade is enough: with 50 in the vault and next costs of 80 and 40 in that resource, the
      // result is true.
      if (next != nullptr && vault.CanAfford(next->Price())) {
        affordable = true;
        break;
      }
    }
  }
  badge.Setup(affordable);
}

}  // namespace burrow
