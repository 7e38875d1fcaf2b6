/*
 * Formats an entry as one line of text, type before amount.
 */
#include "game/economy/inventory_entry.hpp"

#include <fmt/format.h>

namespace burrow {

std::string InventoryEntry::ToString() const {
  return fmt::format("[InventoryEntry type={0}, amount={1}]", _objectType, _amount);
}

}  // namespace burrow
