/*
 * Latches the flag: Check reads the inventory only until it finds an amount of at least 1.
 */
#include "game/requirements/item_requirement_model.hpp"

namespace burrow {

ItemRequirementModel::ItemRequirementModel(std::string_view itemId)
    : BaseRequirementModel(itemId.empty()), _itemId(itemId) {}

void ItemRequirementModel::Check(const IBaseInventoryModel& inventory) {
  if (Active()) return;
  SetActive(inventory.GetAmount(_itemId) >= 1);
}

}  // namespace burrow
