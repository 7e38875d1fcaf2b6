/*
 * Holds an amount per type in an observable dictionary, where a type without an entry counts as 0.
 * Receive adds up to the type's limit, and Spend subtracts and drops the entry once nothing is
 * left. Spend does not check the price itself, so callers ask CanAfford first. Sums are made in 64
 * bits and brought back into the int32_t range before they are stored.
 */
#include "game/economy/basic_inventory_model.hpp"

#include <algorithm>

#include "engine/log/debug.hpp"

namespace burrow {

BasicInventoryModel::BasicInventoryModel(const InventoryLimits* limits,
                                         std::span<const InventoryEntry> initialEntries)
    : _limits(limits) {
  // Going through Receive applies the limits to the starting amounts too, which is why _limits is
  // set beforehand.
  Receive(initialEntries);
  RegisterChildObservable(_inventory);
}

int32_t BasicInventoryModel::GetAmount(std::string_view type) const {
  // The dictionary is keyed by std::string; the amounts of a handful of types are walked.
  for (const auto& [name, amount] : _inventory) {
    if (name == type) return amount;
  }
  return 0;
}

// Entries are compared with the held amount one at a time and are not summed by type. An empty
// price is affordable, whereas CanAffordAny is false for an empty list.
bool BasicInventoryModel::CanAfford(std::span<const InventoryEntry> price) const {
  return std::all_of(price.begin(), price.end(),
                     [this](const InventoryEntry& entry) { return CanAfford(entry); });
}

bool BasicInventoryModel::CanAfford(std::string_view type, int32_t amount) const {
  return GetAmount(type) >= amount;
}

bool BasicInventoryModel::CanAffordAny(std::span<const InventoryEntry> entries) const {
  return std::any_of(entries.begin(), entries.end(),
                     [this](const InventoryEntry& entry) { return CanAfford(entry); });
}

// Without a limits object each type is unlimited; with one, a type it does not list has limit 0.
int32_t BasicInventoryModel::GetLimit(std::string_view type) const {
  if (_limits == nullptr) return InventoryLimits::UNLIMITED;
  return _limits->Find(type).value_or(0);
}

bool BasicInventoryModel::CanFit(const InventoryEntry& entry) const {
  const int32_t limit = GetLimit(entry.ObjectType());
  if (limit == InventoryLimits::UNLIMITED) return true;
  // With limit 10 and 7 held, 3 more fit and 4 do not. The 64-bit sum keeps a large entry from
  // wrapping to a negative number that would seem to fit.
  return static_cast<int64_t>(limit) >= static_cast<int64_t>(GetAmount(entry.ObjectType())) + entry.Amount();
}

void BasicInventoryModel::Receive(const InventoryEntry& entry) {
  // An unlisted type must stop here: its limit of 0 would otherwise store an amount of 0 as if the
  // entry had been received.
  if (_limits != nullptr && !_limits->Contains(entry.ObjectType())) {
    Debug::LogErrorF("BasicInventoryModel.Receive: no limit for {0}, {1} not received", entry.ObjectType(),
                     entry.Amount());
    return;
  }
  // 64 bits so that a huge reward saturates at the limit instead of wrapping.
  int64_t amount = static_cast<int64_t>(GetAmount(entry.ObjectType())) + entry.Amount();
  const int32_t limit = GetLimit(entry.ObjectType());
  // With limit 10 and 8 held, receiving 5 stores 10 and the other 3 are lost.
  if (limit != InventoryLimits::UNLIMITED) amount = std::min<int64_t>(amount, limit);
  amount = std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX);
  _inventory.Set(entry.ObjectType(), static_cast<int32_t>(amount));
}

void BasicInventoryModel::Receive(std::span<const InventoryEntry> entries) {
  for (const InventoryEntry& entry : entries) Receive(entry);
}

void BasicInventoryModel::Spend(const InventoryEntry& entry) {
  const int64_t rest = static_cast<int64_t>(GetAmount(entry.ObjectType())) - entry.Amount();
  // Spending 8 of 5 removes the entry just as spending 5 does, and the shortfall is not reported.
  if (rest <= 0) {
    _inventory.Remove(entry.ObjectType());
    return;
  }
  // A negative entry amount raises the rest, so the upper bound is needed before the cast.
  _inventory.Set(entry.ObjectType(), static_cast<int32_t>(std::min<int64_t>(rest, INT32_MAX)));
}

void BasicInventoryModel::Spend(std::span<const InventoryEntry> entries) {
  for (const InventoryEntry& entry : entries) Spend(entry);
}

void BasicInventoryModel::Observe(const std::string& type, const OnAmountChanged& onChange) {
  _inventory.Observe(type, onChange);
}

void BasicInventoryModel::RemoveObservation(const std::string& type, const OnAmountChanged& onChange) {
  _inventory.RemoveObservation(type, onChange);
}

// Types that were spent completely have no entry and so leave no record.
std::vector<InventoryEntrySaveData> BasicInventoryModel::GetSaveData() const {
  std::vector<InventoryEntrySaveData> records;
  records.reserve(_inventory.Count());
  for (const auto& [type, amount] : _inventory) records.push_back(InventoryEntrySaveData{type, amount});
  return records;
}

std::vector<InventoryEntry> BasicInventoryModel::Entries() const {
  std::vector<InventoryEntry> entries;
  entries.reserve(_inventory.Count());
  for (const auto& [type, amount] : _inventory) entries.emplace_back(type, amount);
  return entries;
}

}  // namespace burrow
