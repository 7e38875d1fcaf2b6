#pragma once
// What an entry view shows: one (type, amount) and, when known, the picture of its type.

#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/inventory_entry.hpp"
#include "game/entities/base_view_model.hpp"

namespace burrow {

class InventoryEntryViewModel final : public BaseViewModel<InventoryEntryViewModel> {
 public:
  // `iconSprite`: the sprite address of the type's icon, if any.
  explicit InventoryEntryViewModel(InventoryEntry entry, std::optional<std::string> iconSprite = std::nullopt)
      : _entry(std::move(entry)), _iconSprite(std::move(iconSprite)) {}

  const InventoryEntry& Entry() const { return _entry; }
  int32_t Amount() const { return _entry.Amount(); }
  const std::optional<std::string>& IconSprite() const { return _iconSprite; }

 private:
  InventoryEntry _entry;
  std::optional<std::string> _iconSprite;
};

}  // namespace burrow
