/*
 * Keeps a resource counter's amount in step with one key of an inventory, or holds a fixed number.
 * The following constructor subscribes first and then reads the current amount; later changes
 * arrive through OnAmountChanged, which also notifies observers of the view model as a whole.
 */
#include "game/economy_views/resource_view_model.hpp"

#include <memory>

#include "game/economy_views/key_observation_binding.hpp"

namespace burrow {

ResourceViewModel::ResourceViewModel(std::string id, std::string iconUrl, IBasicInventoryModel& inventory,
                                     int32_t sortOrder)
    : _id(std::move(id)), _iconUrl(std::move(iconUrl)), _sortOrder(sortOrder) {
  // Kept with the model's other subscriptions, so Destroy() ends it.
  KeepBinding(std::make_unique<KeyObservationBinding<IBasicInventoryModel, AmountChanged>>(
      inventory, _id, AmountChanged::Bind<&ResourceViewModel::OnAmountChanged>(this)));
  // Reads with _id because the parameter id was already moved from in the initializer list.
  _amount.Setup(inventory.GetAmount(_id));
}

ResourceViewModel::ResourceViewModel(const ResourceEntryConfig& row, IBasicInventoryModel& inventory)
    : ResourceViewModel(row.Id(), row.IconAddress(), inventory, row.SortOrder()) {}

ResourceViewModel::ResourceViewModel(std::string iconUrl, int32_t amount)
    : _iconUrl(std::move(iconUrl)), _amount(amount) {}

void ResourceViewModel::OnAmountChanged(const std::string&, const int32_t& amount) {
  _amount.Setup(amount);
  NotifySelf();
}

}  // namespace burrow
