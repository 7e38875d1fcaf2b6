#pragma once
// One row of the item-drop table: a stack of an item that an enemy may drop. Rows sharing an
// id form one drop group (an enemy row names its group in `itemsToDrop`).

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"

namespace burrow {

class ItemDropConfigEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using R = ItemDropConfigEntry;
    return std::tuple{CsvColumn{"id", &R::_id},
                      CsvColumn{"itemId", &R::_itemId},
                      CsvColumn{"amount", &R::_amount},
                      CsvColumn{"lootPrefab", &R::_lootPrefab},
                      CsvColumn{"minTimeToCollect", &R::_minTimeToCollect},
                      CsvColumn{"maxTimeToCollect", &R::_maxTimeToCollect},
                      CsvColumn{"lootProbability", &R::_lootProbability},
                      CsvColumn{"canSplit", &R::_canSplit}};
  }

  ItemDropConfigEntry() = default;
  // For tests and tools.
  ItemDropConfigEntry(std::string id, std::string itemId, int32_t amount, float lootProbability,
                      std::string lootPrefab = {})
      : _id(std::move(id)),
        _itemId(std::move(itemId)),
        _amount(amount),
        _lootPrefab(std::move(lootPrefab)),
        _lootProbability(lootProbability) {}

  const std::string& Id() const override { return _id; }
  const std::string& ItemId() const { return _itemId; }
  int32_t Amount() const { return _amount; }
  const std::string& LootPrefab() const { return _lootPrefab; }
  // Seconds the stack stays on the ground; 0 or less: until collected.
  float MinTimeToCollect() const { return _minTimeToCollect; }
  float MaxTimeToCollect() const { return _maxTimeToCollect; }
  // 1 or more: always dropped (and shown in the enemy's loot preview).
  float LootProbability() const { return _lootProbability; }
  bool CanSplit() const { return _canSplit; }

 private:
  std::string _id;
  std::string _itemId;
  int32_t _amount = 0;
  std::string _lootPrefab;
  float _minTimeToCollect = -1.0f;
  float _maxTimeToCollect = -1.0f;
  float _lootProbability = 0.0f;
  bool _canSplit = true;
};

}  // namespace burrow
