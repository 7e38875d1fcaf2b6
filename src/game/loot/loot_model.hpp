#pragma once
// One stack to drop: what a loot object on the ground carries (a resource or an item, and how
// much), where its object comes from, and how long it waits for the hero.

#include <cstdint>
#include <string>
#include <utility>

#include "game/loot/drop_type.hpp"

namespace burrow {

class ResourceDropConfigEntry;
class ItemDropConfigEntry;

class LootModel {
 public:
  LootModel() = default;
  // `entityId`: a resource id for DropType::Resource, an item id for DropType::Item.
  LootModel(std::string lootPrefab, DropType type, std::string entityId, int32_t amount, bool canSplit = true)
      : _lootPrefab(std::move(lootPrefab)),
        _type(type),
        _entityId(std::move(entityId)),
        _amount(amount),
        _canSplit(canSplit) {}

  // The stacks an enemy's drop rows give; `noDelay` skips the magnet delay.
  static LootModel FromResourceDrop(const ResourceDropConfigEntry& row, bool noDelay);
  static LootModel FromItemDrop(const ItemDropConfigEntry& row, bool noDelay);

  // Asset address of the loot object.
  const std::string& LootPrefab() const { return _lootPrefab; }
  DropType Type() const { return _type; }
  const std::string& EntityId() const { return _entityId; }
  int32_t Amount() const { return _amount; }
  void SetAmount(int32_t amount) { _amount = amount; }
  bool CanSplit() const { return _canSplit; }
  // Seconds on the ground before it shrinks away: uniform in [min, max]; min 0 or less: never.
  float MinTimeToCollect() const { return _minTimeToCollect; }
  float MaxTimeToCollect() const { return _maxTimeToCollect; }
  void SetTimeToCollect(float min, float max) {
    _minTimeToCollect = min;
    _maxTimeToCollect = max;
  }
  // Pulled to the hero at once (kills by harpoon or from below), without the magnet delay.
  bool NoDelay() const { return _noDelay; }
  void SetNoDelay(bool noDelay) { _noDelay = noDelay; }

 private:
  std::string _lootPrefab;
  DropType _type = DropType::None;
  std::string _entityId;
  int32_t _amount = 0;
  bool _canSplit = true;
  float _minTimeToCollect = -1.0f;
  float _maxTimeToCollect = -1.0f;
  bool _noDelay = false;
};

}  // namespace burrow
