#pragma once
// An observable inventory of amounts by type: observers of the model receive it after any change;
// per-type observers receive (type, new amount) on each set of that type and (type, 0) when it is
// removed.

#include <cstdint>
#include <string>

#include "game/economy/i_base_inventory_model.hpp"
#include "game/mvvm/callback.hpp"
#include "game/mvvm/i_observable.hpp"

namespace burrow {

class IBasicInventoryModel : public IBaseInventoryModel, public virtual IObservable<IBasicInventoryModel> {
 public:
  using OnAmountChanged = Callback<void(const std::string&, const int32_t&)>;
  using IObservable<IBasicInventoryModel>::Observe;
  using IObservable<IBasicInventoryModel>::RemoveObservation;

  // Subscribes to one type (which need not be held yet); not called now.
  virtual void Observe(const std::string& type, const OnAmountChanged& onChange) = 0;
  virtual void RemoveObservation(const std::string& type, const OnAmountChanged& onChange) = 0;
};

}  // namespace burrow
