#pragma once
// What any inventory answers: what it holds, and whether a price is affordable or an entry fits.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/inventory_entry.hpp"

namespace burrow {

class IBaseInventoryModel {
 public:
  virtual ~IBaseInventoryModel() = default;

  // The types held now, in the order they were first added.
  virtual std::vector<std::string> AvailableItems() const = 0;
  // The same into `out`, reusing its storage: for callers that ask every frame.
  virtual void CopyAvailableItems(std::vector<std::string>& out) const { out = AvailableItems(); }
  // The amount held, 0 when the type is absent.
  virtual int32_t GetAmount(std::string_view type) const = 0;
  // Every entry affordable (an empty price is).
  virtual bool CanAfford(std::span<const InventoryEntry> price) const = 0;
  // At least `amount` held.
  virtual bool CanAfford(std::string_view type, int32_t amount) const = 0;
  bool CanAfford(const InventoryEntry& entry) const { return CanAfford(entry.ObjectType(), entry.Amount()); }
  // At least one entry affordable (an empty list is not).
  virtual bool CanAffordAny(std::span<const InventoryEntry> entries) const = 0;
  // Room for the entry under the type's limit.
  virtual bool CanFit(const InventoryEntry& entry) const = 0;

 protected:
  IBaseInventoryModel() = default;
  IBaseInventoryModel(const IBaseInventoryModel&) = default;
  IBaseInventoryModel& operator=(const IBaseInventoryModel&) = default;
};

}  // namespace burrow
