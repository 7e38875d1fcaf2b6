/*
 * Keeps two inventory models and their shared limits in step with the save data. At start the
 * limits are loaded first, then each inventory is filled from its save or, without one, from the
 * table's start amounts. Later changes go through the models, whose notifications come back here
 * to store the inventory and, for the cargo, to recompute its size. Limits have no observer here,
 * so the capacity methods save them directly. Operations that touch an inventory need OnInit to
 * have run, since it creates both.
 */
#include "game/economy/resources_system.hpp"

#include <algorithm>
#include <vector>

#include "engine/log/debug.hpp"
#include "game/economy/inventory_entry_save_data.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {

ResourcesSystem::ResourcesSystem(ConfigTable<ResourceEntryConfig> config) : _config(std::move(config)) {}

// Each use of _saveSystem tests it for null, so without one the system starts from the table and
// stores nothing.
void ResourcesSystem::Inject(Injector& in) {
  in(_saveSystem);
}

void ResourcesSystem::OnInit() {
  // The limits come before the inventories, which are built on a pointer to this map and would
  // otherwise start with it empty.
  LoadLimits();

  const std::vector<InventoryEntry> cargo = LoadInventory(PLAYER_RESOURCES_SAVE_KEY, true);
  _playerResources = std::make_unique<BasicInventoryModel>(&_limits, cargo);
  _playerResources->Observe(
      Callback<void(const IBasicInventoryModel&)>::Bind<&ResourcesSystem::OnPlayerResourcesChanged>(this));
  // The loaded cargo was passed in before anyone observed the model, so this call by hand gives
  // _cargoSize its first value. It also writes the cargo back to the save.
  OnPlayerResourcesChanged(*_playerResources);

  const std::vector<InventoryEntry> vault = LoadInventory(VAULT_RESOURCES_SAVE_KEY, false);
  _vaultResources = std::make_unique<BasicInventoryModel>(&_limits, vault);
  _vaultResources->Observe(
      Callback<void(const IBasicInventoryModel&)>::Bind<&ResourcesSystem::OnVaultResourcesChanged>(this));
}

void ResourcesSystem::LoadLimits() {
  std::optional<std::vector<InventoryEntrySaveData>> saved;
  if (_saveSystem != nullptr)
    saved = _saveSystem->Deserialize<InventoryEntrySaveData>(INVENTORY_LIMITS_SAVE_KEY);
  // A saved limit of 150 stays 150 even where the table says 100; the loop below fills in only ids
  // that are absent.
  if (saved) {
    for (const InventoryEntrySaveData& record : *saved) _limits.Set(record.objectType, record.amount);
  }
  // Saved limits win; a resource the table gained since they were saved starts at its table limit
  // (without it, that resource could never be collected).
  for (const ResourceEntryConfig* row : _config.Entries()) {
    if (!_limits.Contains(row->Id())) _limits.Set(row->Id(), row->MaxAmount());
  }
}

// `cargo` matters only without a save: it picks which table rows supply start amounts, so a
// resource begins in exactly one of the two inventories.
std::vector<InventoryEntry> ResourcesSystem::LoadInventory(std::string_view saveKey, bool cargo) const {
  std::vector<InventoryEntry> entries;
  std::optional<std::vector<InventoryEntrySaveData>> saved;
  if (_saveSystem != nullptr) saved = _saveSystem->Deserialize<InventoryEntrySaveData>(saveKey);
  // A save that exists wins even when it holds no records: an emptied inventory stays empty and
  // does not get its start amounts again.
  if (saved) {
    for (const InventoryEntrySaveData& record : *saved)
      entries.emplace_back(record.objectType, record.amount);
    return entries;
  }
  for (const ResourceEntryConfig* row : _config.Entries()) {
    if (row->IsCargo() == cargo && row->StartAmount() > 0)
      entries.emplace_back(row->Id(), row->StartAmount());
  }
  return entries;
}

void ResourcesSystem::OnPlayerResourcesChanged(const IBasicInventoryModel&) {
  // Summed in 64 bits because several int32 amounts can overflow: two of 2,000,000,000 give
  // 4,000,000,000, which the clamp below turns into 2,147,483,647.
  int64_t size = 0;
  for (const InventoryEntry& entry : _playerResources->Entries()) size += entry.Amount();
  _cargoSize.Setup(static_cast<int32_t>(std::clamp<int64_t>(size, INT32_MIN, INT32_MAX)));
  if (_saveSystem != nullptr)
    _saveSystem->Serialize(PLAYER_RESOURCES_SAVE_KEY, _playerResources->GetSaveData());
}

void ResourcesSystem::OnVaultResourcesChanged(const IBasicInventoryModel&) {
  if (_saveSystem != nullptr)
    _saveSystem->Serialize(VAULT_RESOURCES_SAVE_KEY, _vaultResources->GetSaveData());
}

void ResourcesSystem::SaveLimits() {
  if (_saveSystem == nullptr) return;
  std::vector<InventoryEntrySaveData> records;
  records.reserve(_limits.Count());
  for (const auto& [id, limit] : _limits.Entries()) records.push_back(InventoryEntrySaveData{id, limit});
  _saveSystem->Serialize(INVENTORY_LIMITS_SAVE_KEY, records);
}

// `operation` is only the text for the log. Callers must handle the null returned for an unknown
// id.
const ResourceEntryConfig* ResourcesSystem::FindRow(std::string_view operation,
                                                    std::string_view resourceId) const {
  const ResourceEntryConfig* row = _config.GetById(resourceId);
  if (row == nullptr) Debug::LogErrorF("ResourcesSystem.{0}: no resource with id {1}", operation, resourceId);
  return row;
}

void ResourcesSystem::LoadUnloadCargo(bool toVault) {
  for (const ResourceEntryConfig* row : _config.Entries()) {
    switch (row->LoadingType()) {
      case ResourceLoadingType::Unload: {
        // Read before the Spend, which removes the whole amount; the vault is then given this same
        // figure.
        const int32_t carried = _playerResources->GetAmount(row->Id());
        _playerResources->Spend({row->Id(), carried});
        // Without `toVault` the amount already spent goes nowhere, so the hero simply loses it.
        if (toVault) _vaultResources->Receive({row->Id(), carried});
        break;
      }
      case ResourceLoadingType::Refill:
        _playerResources->Receive({row->Id(), row->MaxAmount()});
        break;
      case ResourceLoadingType::Default:
        break;
    }
  }
}

void ResourcesSystem::PlayerCollectResources(std::string_view resourceId, int32_t amount) {
  const ResourceEntryConfig* row = FindRow("PlayerCollectResources", resourceId);
  if (row == nullptr) return;
  const InventoryEntry entry(row->Id(), amount);
  (row->IsCargo() ? *_playerResources : *_vaultResources).Receive(entry);
  // Sent after Receive, so listeners that look at the inventories find the collection already
  // applied.
  _resourceCollectedSignal.Notify(entry);
}

void ResourcesSystem::AddVaultResources(std::span<const InventoryEntry> entries) {
  _vaultResources->Receive(entries);
}

void ResourcesSystem::AddVaultResources(const InventoryEntry& entry) {
  _vaultResources->Receive(entry);
}

void ResourcesSystem::DeductVaultResources(std::string_view type, int32_t cost) {
  const ResourceEntryConfig* row = FindRow("DeductVaultResources", type);
  if (row == nullptr) return;
  const InventoryEntry entry(row->Id(), cost);
  // Spend is reached only after CanAfford agrees; the caller is not told when nothing was taken.
  if (_vaultResources->CanAfford(entry)) _vaultResources->Spend(entry);
}

void ResourcesSystem::DeductVaultResources(const InventoryEntry& entry) {
  if (_vaultResources->CanAfford(entry)) _vaultResources->Spend(entry);
}

void ResourcesSystem::DeductVaultResources(std::span<const InventoryEntry> entries) {
  // The list is tested as one price, so one entry that falls short keeps the others from being
  // spent too.
  if (_vaultResources->CanAfford(entries)) _vaultResources->Spend(entries);
}

void ResourcesSystem::DeductPlayerResources(std::string_view type, int32_t cost) {
  _playerResources->Spend({std::string(type), cost});
}

void ResourcesSystem::UpdateVaultResourceCapacity(std::string_view resourceId, int32_t maxAmount,
                                                  bool refill) {
  const ResourceEntryConfig* row = FindRow("UpdateVaultResourceCapacity", resourceId);
  if (row == nullptr) return;
  // The new limit must be in place before the refill, which would otherwise be cut at the old one.
  // With 30 held and a new limit of 100, receiving 100 adds 70.
  _limits.Set(row->Id(), maxAmount);
  SaveLimits();
  if (refill) _vaultResources->Receive({row->Id(), maxAmount});
}

void ResourcesSystem::UpdatePlayerResourceCapacity(std::string_view resourceId, int32_t maxAmount,
                                                   bool refill) {
  _limits.Set(resourceId, maxAmount);
  SaveLimits();
  if (refill) _playerResources->Receive({std::string(resourceId), maxAmount});
}

int32_t ResourcesSystem::GetVaultResources(std::string_view type) const {
  const ResourceEntryConfig* row = FindRow("GetVaultResources", type);
  return row == nullptr ? 0 : _vaultResources->GetAmount(row->Id());
}

std::optional<std::string> ResourcesSystem::GetIconAddress(std::string_view type) const {
  // Asks the table directly instead of through FindRow, so an unknown id gives nothing without
  // logging an error.
  const ResourceEntryConfig* row = _config.GetById(type);
  if (row == nullptr) return std::nullopt;
  return row->IconAddress();
}

int32_t ResourcesSystem::GetLimit(std::string_view type) const {
  return _limits.Find(type).value_or(0);
}

}  // namespace burrow
