/*
 * Mirrors the remaining amount of one price type into display text and a filled flag. The
 * constructor looks the icon up once, subscribes to the type's key and then calls the change
 * handler itself with the current amount, so the first value and later changes take the same path.
 */
#include "game/economy_views/price_entry_view_model.hpp"

#include <memory>

#include "game/economy/resources_system.hpp"
#include "game/economy_views/key_observation_binding.hpp"

namespace burrow {

PriceEntryViewModel::PriceEntryViewModel(const ResourcesSystem& resourcesSystem, std::string type,
                                         IPriceFillModel::RemainingPrice& remaining)
    : _type(std::move(type)), _iconAddress(resourcesSystem.GetIconAddress(_type)) {
  // Kept with the model's other subscriptions, so Destroy() ends it.
  KeepBinding(std::make_unique<KeyObservationBinding<IPriceFillModel::RemainingPrice, RemainingChanged>>(
      remaining, _type, RemainingChanged::Bind<&PriceEntryViewModel::OnRemainingChanged>(this)));
  OnRemainingChanged(_type, remaining.Get(_type));
}

void PriceEntryViewModel::OnRemainingChanged(const std::string&, const int32_t& amount) {
  _amount.Setup(std::to_string(amount));
  _isFilled.Setup(amount == 0);
  NotifySelf();
}

}  // namespace burrow
