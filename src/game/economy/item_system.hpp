#pragma once
// The items the player owns: an inventory without limits, saved after every change, and a signal
// for every collection (quests count them). What an item does is decided by whoever reads the
// inventory (gates and farms look for keys, quests for quest items).

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/config/config_table.hpp"
#include "game/economy/basic_inventory_model.hpp"
#include "game/economy/i_basic_inventory_model.hpp"
#include "game/economy/inventory_entry.hpp"
#include "game/economy/item_config_entry.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {

class SaveSystem;

class ItemSystem final : public BaseSystem {
 public:
  static constexpr std::string_view SAVE_KEY = "player_items";

  explicit ItemSystem(ConfigTable<ItemConfigEntry> config);

  void Inject(Injector& in) override;

  const ConfigTable<ItemConfigEntry>& Config() const { return _config; }
  // Exists from OnInit on.
  IBasicInventoryModel& PlayerInventory() { return *_playerInventory; }
  // Every collection, with the collected amount.
  IObservable<InventoryEntry>& ItemCollectedSignal() { return _itemCollectedSignal; }

  // Adds to the inventory, then signals. The id need not have a row.
  void PlayerCollectItem(std::string_view itemId, int32_t amount);
  // Spends from the inventory (more than held removes the item; an item not held changes nothing).
  void UsePlayerItem(std::string_view itemId, int32_t amount);
  // The row, or null.
  const ItemConfigEntry* GetItemConfig(std::string_view itemId) const { return _config.GetById(itemId); }

  // A pick-up from loot: collected (the signal carries the full amount), and for an instantly
  // applied item one unit is used up at once.
  void CollectFromLoot(std::string_view itemId, int32_t amount);

 protected:
  void OnInit() override;

 private:
  void OnInventoryChanged(const IBasicInventoryModel& inventory);

  SaveSystem* _saveSystem = nullptr;
  ConfigTable<ItemConfigEntry> _config;
  std::unique_ptr<BasicInventoryModel> _playerInventory;
  Signal<InventoryEntry> _itemCollectedSignal;
};

}  // namespace burrow
