#include "game/vault/vault_icon_plan.hpp"

#include <algorithm>
#include <cmath>

#include "game/economy/i_basic_inventory_model.hpp"
#include "game/economy/resources_system.hpp"

namespace burrow {

std::vector<int32_t> VaultIconPlan::CountIcons(std::span<const int32_t> amounts, int32_t maxHUDItems) {
  std::vector<int32_t> counts(amounts.begin(), amounts.end());
  int64_t total = 0;
  for (const int32_t amount : amounts) total += amount;
  const int32_t limit = std::max(maxHUDItems, 1);
  if (total <= limit) return counts;

  for (size_t i = 0; i < amounts.size(); ++i) {
    // std::nearbyint in the default rounding mode rounds halves to even.
    const double share = static_cast<double>(amounts[i]) / static_cast<double>(total);
    counts[i] = std::max(1, limit * static_cast<int32_t>(std::nearbyint(share)));
  }
  if (amounts.size() < 2) return counts;

  const int32_t largest = *std::max_element(amounts.begin(), amounts.end());
  size_t lastLargest = 0;
  for (size_t i = 0; i < amounts.size(); ++i) {
    if (amounts[i] == largest) lastLargest = i;
  }
  // Every other type counts against the limit, ties with the largest too: equal halves would
  // otherwise send one icon more than the limit.
  int32_t others = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (i != lastLargest) others += counts[i];
  }
  // Many small types can take the whole limit; the largest still shows one icon.
  counts[lastLargest] = std::max(1, limit - others);
  return counts;
}

VaultIconPlan VaultIconPlan::Make(const IBasicInventoryModel& cargo, const ResourcesSystem& resources,
                                  int32_t maxHUDItems) {
  VaultIconPlan plan;
  std::vector<int32_t> amounts;
  for (const std::string& type : cargo.AvailableItems()) {
    const int32_t amount = cargo.GetAmount(type);
    if (amount <= 0) continue;
    plan._entries.push_back(VaultIconPlanEntry{type, resources.GetIconAddress(type).value_or(""), amount, 0});
    amounts.push_back(amount);
    plan._total += amount;
  }
  if (plan._total <= 0) return VaultIconPlan();
  const std::vector<int32_t> counts = CountIcons(amounts, maxHUDItems);
  for (size_t i = 0; i < counts.size(); ++i) plan._entries[i].iconCount = counts[i];
  return plan;
}

int32_t VaultIconPlan::TotalIcons() const {
  int32_t icons = 0;
  for (const VaultIconPlanEntry& entry : _entries) icons += entry.iconCount;
  return icons;
}

const VaultIconPlanEntry* VaultIconPlan::Find(std::string_view type) const {
  for (const VaultIconPlanEntry& entry : _entries) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

}  // namespace burrow
