#pragma once
// One line of a price being paid: the resource's icon and what remains of it. The amount text and
// the filled flag follow the remaining price of that type, so a spend zone's price view counts
// down as the hero pays, and shows a check mark once the type is paid.

#include <optional>
#include <string>

#include "game/economy/i_price_fill_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class ResourcesSystem;

class PriceEntryViewModel final : public BaseViewModel<PriceEntryViewModel> {
 public:
  // `remaining` (the fill model's remaining price) must outlive the view model's subscription,
  // which ends with Destroy().
  PriceEntryViewModel(const ResourcesSystem& resourcesSystem, std::string type,
                      IPriceFillModel::RemainingPrice& remaining);

  const std::string& Type() const { return _type; }
  // The type's icon; nothing when the resources table has no row for it.
  const std::optional<std::string>& IconAddress() const { return _iconAddress; }
  // The remaining amount as decimal text.
  IObservableValue<std::string>& Amount() { return _amount; }
  // Nothing remains of the type.
  IObservableValue<bool>& IsFilled() { return _isFilled; }

 private:
  using RemainingChanged = IPriceFillModel::RemainingPrice::OnValueChanged;

  void OnRemainingChanged(const std::string& type, const int32_t& amount);

  std::string _type;
  std::optional<std::string> _iconAddress;
  ObservableValue<std::string> _amount;
  ObservableValue<bool> _isFilled{false};
};

}  // namespace burrow
