#pragma once
// The maximum amount per type of one or more inventories (the cargo and the vault share one).
// Kept in the order types were first given a limit, which is the order the limits are saved in.
// -1 means unlimited. A game has a handful of resource types, so lookups walk the list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace burrow {

class InventoryLimits {
 public:
  static constexpr int32_t UNLIMITED = -1;

  InventoryLimits() = default;

  // The limit of `type`, or nothing when the map has no entry for it.
  std::optional<int32_t> Find(std::string_view type) const {
    for (const auto& [name, limit] : _entries) {
      if (name == type) return limit;
    }
    return std::nullopt;
  }
  bool Contains(std::string_view type) const { return Find(type).has_value(); }

  // Sets the limit of `type`, adding it at the end when new.
  void Set(std::string_view type, int32_t limit) {
    for (auto& [name, value] : _entries) {
      if (name == type) {
        value = limit;
        return;
      }
    }
    _entries.emplace_back(std::string(type), limit);
  }

  void Clear() { _entries.clear(); }
  const std::vector<std::pair<std::string, int32_t>>& Entries() const { return _entries; }
  size_t Count() const { return _entries.size(); }

 private:
  std::vector<std::pair<std::string, int32_t>> _entries;
};

}  // namespace burrow
