#pragma once
// Met once the player holds the item, and then for good: a gate opened by a key stays open after the
// key is used up. An empty item id is met from the start.

#include <string>
#include <string_view>

#include "game/economy/i_base_inventory_model.hpp"
#include "game/requirements/base_requirement_model.hpp"

namespace burrow {

class ItemRequirementModel final : public BaseRequirementModel {
 public:
  explicit ItemRequirementModel(std::string_view itemId);

  const std::string& ItemId() const { return _itemId; }
  void Check(const IBaseInventoryModel& inventory);

 private:
  std::string _itemId;
};

}  // namespace burrow
