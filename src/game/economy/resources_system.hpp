#pragma once
// The game's currencies: the hero's cargo (what the hero carries and must bring home) and the
// vault (what pays for upgrades), two inventories sharing one limits map, the cargo size and a
// signal for every collection. Both inventories and the limits are saved under fixed keys, the
// cargo and the vault again after every change.
//
// An operation given a resource id without a row in the resources table logs an error naming the
// operation and the id, and does nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/config/config_table.hpp"
#include "game/economy/basic_inventory_model.hpp"
#include "game/economy/i_basic_inventory_model.hpp"
#include "game/economy/inventory_entry.hpp"
#include "game/economy/inventory_limits.hpp"
#include "game/economy/resource_entry_config.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {

class SaveSystem;

class ResourcesSystem final : public BaseSystem {
 public:
  static constexpr std::string_view PLAYER_RESOURCES_SAVE_KEY = "player_resources";
  static constexpr std::string_view VAULT_RESOURCES_SAVE_KEY = "vault_resources";
  static constexpr std::string_view INVENTORY_LIMITS_SAVE_KEY = "inventory_limits";

  explicit ResourcesSystem(ConfigTable<ResourceEntryConfig> config);

  void Inject(Injector& in) override;

  // Sum of every amount the hero carries.
  IObservableValue<int32_t>& CargoSize() { return _cargoSize; }
  const ConfigTable<ResourceEntryConfig>& Config() const { return _config; }
  // Both exist from OnInit on.
  IBasicInventoryModel& PlayerResources() { return *_playerResources; }
  IBasicInventoryModel& VaultResources() { return *_vaultResources; }
  // Every collection, with the amount asked for (not the amount the limit let in).
  IObservable<InventoryEntry>& ResourceCollectedSignal() { return _resourceCollectedSignal; }

  // For every resource in table order: Unload resources leave the hero (and reach the vault when
  // `toVault`), Refill resources are topped up to their maximum. true at the worm vault, false when
  // the hero respawns after death.
  void LoadUnloadCargo(bool toVault);

  // Into the cargo for a cargo resource, else into the vault; then the collected signal. No
  // capacity test: the limit clamps, the loot decides beforehand whether a pick-up fits.
  void PlayerCollectResources(std::string_view resourceId, int32_t amount);

  void AddVaultResources(std::span<const InventoryEntry> entries);
  void AddVaultResources(const InventoryEntry& entry);

  // Spends from the vault only what it can afford as a whole; otherwise nothing.
  void DeductVaultResources(std::string_view type, int32_t cost);
  void DeductVaultResources(const InventoryEntry& entry);
  void DeductVaultResources(std::span<const InventoryEntry> entries);
  // Spends from the cargo without a check.
  void DeductPlayerResources(std::string_view type, int32_t cost);

  // Sets the resource's limit (shared by both inventories), saves the limits, and with `refill`
  // receives `maxAmount` into the vault (the player's inventory for the second form, which takes
  // the id as given).
  void UpdateVaultResourceCapacity(std::string_view resourceId, int32_t maxAmount, bool refill);
  void UpdatePlayerResourceCapacity(std::string_view resourceId, int32_t maxAmount, bool refill);

  // The vault's amount of the resource (0 without a row).
  int32_t GetVaultResources(std::string_view type) const;
  // The resource's icon address; nothing without a row.
  std::optional<std::string> GetIconAddress(std::string_view type) const;
  // The shared limit; 0 when the map has none for the id.
  int32_t GetLimit(std::string_view type) const;

 protected:
  void OnInit() override;

 private:
  const ResourceEntryConfig* FindRow(std::string_view operation, std::string_view resourceId) const;
  void LoadLimits();
  std::vector<InventoryEntry> LoadInventory(std::string_view saveKey, bool cargo) const;
  void OnPlayerResourcesChanged(const IBasicInventoryModel& inventory);
  void OnVaultResourcesChanged(const IBasicInventoryModel& inventory);
  void SaveLimits();

  SaveSystem* _saveSystem = nullptr;
  ObservableValue<int32_t> _cargoSize{0};
  ConfigTable<ResourceEntryConfig> _config;
  InventoryLimits _limits;
  std::unique_ptr<BasicInventoryModel> _playerResources;
  std::unique_ptr<BasicInventoryModel> _vaultResources;
  Signal<InventoryEntry> _resourceCollectedSignal;
};

}  // namespace burrow
