#pragma once
// How an unload at the vault is shown: per resource type in the cargo, how much went in, its icon
// and how many icons fly to its header counter. Many units must not flood the screen, so an unload
// larger than the icon limit sends at most that many icons in all, each type at least one.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace burrow {

class IBasicInventoryModel;
class ResourcesSystem;

struct VaultIconPlanEntry {
  std::string type;
  std::string iconAddress;
  int32_t amount = 0;
  int32_t iconCount = 0;
};

class VaultIconPlan {
 public:
  // Icons per type for `amounts` (in inventory order, each > 0) under `maxHUDItems` (at least 1).
  // Within the limit every unit flies; past it a type gets the limit times its share rounded to a
  // whole (halves to even), at least 1, and with several types the last of the largest takes what
  // all the others leave of the limit (never less than 1).
  static std::vector<int32_t> CountIcons(std::span<const int32_t> amounts, int32_t maxHUDItems);

  // The plan for what `cargo` holds now; empty when it holds nothing.
  static VaultIconPlan Make(const IBasicInventoryModel& cargo, const ResourcesSystem& resources,
                            int32_t maxHUDItems);

  bool Empty() const { return _entries.empty(); }
  int32_t Total() const { return _total; }
  int32_t TotalIcons() const;
  const std::vector<VaultIconPlanEntry>& Entries() const { return _entries; }
  // The entry of that type; null when the plan has none.
  const VaultIconPlanEntry* Find(std::string_view type) const;

 private:
  std::vector<VaultIconPlanEntry> _entries;
  int32_t _total = 0;
};

}  // namespace burrow
