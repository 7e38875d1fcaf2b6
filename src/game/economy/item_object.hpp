#pragma once
// An item as an asset: its row, its icon, and the effect of applying it by item type. Resource
// items pay their parameters "resourceType" and "amount" to the player; health items read
// "health" but have no effect yet; power-up items create "numberOfProjectiles" copies of
// "projectilePrefab" two units above the apply point (their flight is not defined yet).

#include <optional>
#include <string>

#include "game/economy/item_config_entry.hpp"

namespace burrow {

class Engine;
class ResourcesSystem;
class Transform;

class ItemObject {
 public:
  // Height above the apply point at which power-up projectiles appear.
  static constexpr float PROJECTILE_HEIGHT = 2.0f;

  // Stores the row and finds its icon among the engine's sprites (null engine: none). A missing
  // sprite logs "Failed to load icon sprite from address: <address>".
  void Initialize(const ItemConfigEntry& configEntry, Engine* engine);

  const std::optional<ItemConfigEntry>& itemConfigEntry() const { return _itemConfigEntry; }
  // The icon's sprite address, once found.
  const std::optional<std::string>& icon() const { return _icon; }
  std::string itemName() const { return _itemConfigEntry ? _itemConfigEntry->Name() : std::string(); }

  // Applies the effect of the item's type at `applyTransform` (may be null: the world origin).
  // Types without an effect log "Error: item type {0} not supported".
  void ApplyItem(ResourcesSystem& resourcesSystem, Transform* applyTransform, Engine* engine);

 private:
  void ApplyPowerUp(Transform* applyTransform, Engine* engine);

  std::optional<ItemConfigEntry> _itemConfigEntry;
  std::optional<std::string> _icon;
};

}  // namespace burrow
