#pragma once
// One resource as a counter shows it: its icon and an amount. Built over an inventory it follows
// that inventory's amount of the resource; built with a fixed amount it observes nothing.

#include <cstdint>
#include <string>

#include "game/economy/i_basic_inventory_model.hpp"
#include "game/economy/resource_entry_config.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class ResourceViewModel final : public BaseViewModel<ResourceViewModel> {
 public:
  // Follows `inventory`'s amount of `id` (the inventory must outlive the subscription, which ends
  // with Destroy()).
  ResourceViewModel(std::string id, std::string iconUrl, IBasicInventoryModel& inventory, int32_t sortOrder);
  // The same, with the row's id, icon and sort order.
  ResourceViewModel(const ResourceEntryConfig& row, IBasicInventoryModel& inventory);
  // A fixed amount.
  ResourceViewModel(std::string iconUrl, int32_t amount);

  // The resource id; empty for a fixed amount.
  const std::string& Id() const { return _id; }
  IObservableValue<int32_t>& Amount() { return _amount; }
  int32_t SortOrder() const { return _sortOrder; }
  const std::string& IconUrl() const { return _iconUrl; }

 private:
  using AmountChanged = IBasicInventoryModel::OnAmountChanged;

  void OnAmountChanged(const std::string& id, const int32_t& amount);

  std::string _id;
  std::string _iconUrl;
  int32_t _sortOrder = 0;
  ObservableValue<int32_t> _amount{0};
};

}  // namespace burrow
