#pragma once
// Met while the player holds the activating item, until the deactivating one turns up: the second
// item always wins, even while the first is still held. Without an activating id it starts met.

#include <string>
#include <string_view>

#include "game/economy/i_base_inventory_model.hpp"
#include "game/requirements/base_requirement_model.hpp"

namespace burrow {

class DuplexItemRequirementModel final : public BaseRequirementModel {
 public:
  DuplexItemRequirementModel(std::string_view activateItemId, std::string_view deactivateItemId);

  const std::string& ActivateItemId() const { return _activateItemId; }
  const std::string& DeactivateItemId() const { return _deactivateItemId; }
  void Check(const IBaseInventoryModel& inventory);

 private:
  std::string _activateItemId;
  std::string _deactivateItemId;
};

}  // namespace burrow
