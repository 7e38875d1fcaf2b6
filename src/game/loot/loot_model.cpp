/*
 * Turns resource and item drop rows into loot stacks through one shared template, so both kinds
 * carry over the same settings.
 */
#include "game/loot/loot_model.hpp"

#include "game/loot/item_drop_config_entry.hpp"
#include "game/loot/resource_drop_config_entry.hpp"

namespace burrow {
namespace {

// The entity id is passed in because the two row types name it differently: ResourceType and
// ItemId.
template <typename Row>
LootModel FromRow(const Row& row, DropType type, const std::string& entityId, bool noDelay) {
  LootModel model(row.LootPrefab(), type, entityId, row.Amount(), row.CanSplit());
  model.SetTimeToCollect(row.MinTimeToCollect(), row.MaxTimeToCollect());
  model.SetNoDelay(noDelay);
  return model;
}

}  // namespace

LootModel LootModel::FromResourceDrop(const ResourceDropConfigEntry& row, bool noDelay) {
  return FromRow(row, DropType::Resource, row.ResourceType(), noDelay);
}

LootModel LootModel::FromItemDrop(const ItemDropConfigEntry& row, bool noDelay) {
  return FromRow(row, DropType::Item, row.ItemId(), noDelay);
}

}  // namespace burrow
