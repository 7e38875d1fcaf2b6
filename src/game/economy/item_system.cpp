/*
 * Restores the owned items from the save, then writes the whole inventory back whenever it reports
 * a change. Collecting and using only touch the inventory; saving follows from its notification.
 * Injection must precede OnInit for the save to be read, and OnInit must precede collecting or
 * using, since it creates the inventory.
 */
#include "game/economy/item_system.hpp"

#include <vector>

#include "game/economy/inventory_entry_save_data.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {

ItemSystem::ItemSystem(ConfigTable<ItemConfigEntry> config) : _config(std::move(config)) {}

void ItemSystem::Inject(Injector& in) {
  in(_saveSystem);
}

void ItemSystem::OnInit() {
  std::vector<InventoryEntry> entries;
  if (_saveSystem != nullptr) {
    if (const auto saved = _saveSystem->Deserialize<InventoryEntrySaveData>(SAVE_KEY)) {
      for (const InventoryEntrySaveData& record : *saved)
        entries.emplace_back(record.objectType, record.amount);
    }
  }
  _playerInventory = std::make_unique<BasicInventoryModel>(nullptr, entries);
  // Subscribed once the saved entries are in place, so loading them does not cause a save.
  _playerInventory->Observe(
      Callback<void(const IBasicInventoryModel&)>::Bind<&ItemSystem::OnInventoryChanged>(this));
}

void ItemSystem::OnInventoryChanged(const IBasicInventoryModel&) {
  if (_saveSystem != nullptr) _saveSystem->Serialize(SAVE_KEY, _playerInventory->GetSaveData());
}

void ItemSystem::PlayerCollectItem(std::string_view itemId, int32_t amount) {
  const InventoryEntry entry(std::string(itemId), amount);
  _playerInventory->Receive(entry);
  _itemCollectedSignal.Notify(entry);
}

void ItemSystem::UsePlayerItem(std::string_view itemId, int32_t amount) {
  _playerInventory->Spend({std::string(itemId), amount});
}

void ItemSystem::CollectFromLoot(std::string_view itemId, int32_t amount) {
  PlayerCollectItem(itemId, amount);
  const ItemConfigEntry* row = GetItemConfig(itemId);
  // Collecting 3 of such an item adds 2 in the end, though the signal has already reported 3.
  if (row != nullptr && row->InstantApply()) UsePlayerItem(itemId, 1);
}

}  // namespace burrow
