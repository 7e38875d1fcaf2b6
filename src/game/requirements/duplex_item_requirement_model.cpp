/*
 * Derives the flag from two inventory amounts on each Check, testing the deactivating item first.
 */
#include "game/requirements/duplex_item_requirement_model.hpp"

namespace burrow {

DuplexItemRequirementModel::DuplexItemRequirementModel(std::string_view activateItemId,
                                                       std::string_view deactivateItemId)
    : BaseRequirementModel(activateItemId.empty()),
      _activateItemId(activateItemId),
      _deactivateItemId(deactivateItemId) {}

void DuplexItemRequirementModel::Check(const IBaseInventoryModel& inventory) {
  if (!_deactivateItemId.empty() && inventory.GetAmount(_deactivateItemId) >= 1) {
    SetActive(false);
    return;
  }
  // Once active, the flag survives losing the activating item; only holding the deactivating one
  // clears it.
  if (!Active()) SetActive(inventory.GetAmount(_activateItemId) >= 1);
}

}  // namespace burrow
