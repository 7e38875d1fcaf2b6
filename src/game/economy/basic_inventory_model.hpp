#pragma once
// The inventory every system uses: observable amounts by type, optionally capped by a limits map
// that the creator owns and may share between inventories (cargo and vault) and change later.
//
// Rules: Receive adds and clamps to the type's limit (it never removes a type, so receiving 0 or
// less may store 0 or a negative sum) and always notifies; Spend subtracts without checking and
// removes the type once nothing is left. A present limits map that lacks a type gives it limit 0,
// and receiving such a type is refused with a logged error (a resource the tables never
// configured must not slip in unlimited).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/i_basic_inventory_model.hpp"
#include "game/economy/inventory_entry.hpp"
#include "game/economy/inventory_entry_save_data.hpp"
#include "game/economy/inventory_limits.hpp"
#include "game/mvvm/observable_dictionary.hpp"
#include "game/mvvm/observable_model.hpp"

namespace burrow {

class BasicInventoryModel final : public ObservableModel<IBasicInventoryModel>, public IBasicInventoryModel {
 public:
  using IBasicInventoryModel::Observe;
  using IBasicInventoryModel::RemoveObservation;

  // `limits` (null: unlimited) must outlive the model. The initial entries are received (and
  // clamped) without notifying anyone.
  explicit BasicInventoryModel(const InventoryLimits* limits = nullptr,
                               std::span<const InventoryEntry> initialEntries = {});
  // The model listens to its own dictionary, which dies before the base's subscription list: the
  // subscription is undone here, while the dictionary is still alive.
  ~BasicInventoryModel() override { Destroy(); }
  BasicInventoryModel(const BasicInventoryModel&) = delete;
  BasicInventoryModel& operator=(const BasicInventoryModel&) = delete;

  std::vector<std::string> AvailableItems() const override { return _inventory.Keys(); }
  void CopyAvailableItems(std::vector<std::string>& out) const override {
    out.resize(_inventory.Count());
    size_t i = 0;
    for (const auto& entry : _inventory) out[i++] = entry.first;  // assignment keeps each string's buffer
  }
  int32_t GetAmount(std::string_view type) const override;
  bool CanAfford(std::span<const InventoryEntry> price) const override;
  bool CanAfford(std::string_view type, int32_t amount) const override;
  using IBaseInventoryModel::CanAfford;
  bool CanAffordAny(std::span<const InventoryEntry> entries) const override;
  bool CanFit(const InventoryEntry& entry) const override;

  // -1 without a limits map; else the map's limit of the type, 0 when it has none.
  int32_t GetLimit(std::string_view type) const;

  void Receive(const InventoryEntry& entry);
  void Receive(std::span<const InventoryEntry> entries);
  void Spend(const InventoryEntry& entry);
  void Spend(std::span<const InventoryEntry> entries);

  void Observe(const std::string& type, const OnAmountChanged& onChange) override;
  void RemoveObservation(const std::string& type, const OnAmountChanged& onChange) override;

  // Everyone subscribed now: observers of the whole model and of single types.
  size_t ObserverCount() const { return Count() + _inventory.KeyObserverCount(); }

  // One record per held type, in the inventory's order.
  std::vector<InventoryEntrySaveData> GetSaveData() const;
  // The held amounts as entries, in the inventory's order.
  std::vector<InventoryEntry> Entries() const;

 private:
  ObservableDictionary<std::string, int32_t> _inventory;
  const InventoryLimits* _limits;
};

}  // namespace burrow
