#pragma once
// One pile of cargo left where the hero died, as the countdown view and the drop system read it.
// Observers of the model hear every change of TimeLeft and IsFree.

#include <span>

#include "game/loot/loot_model.hpp"
#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class IHeroDropModel : public virtual IObservable<IHeroDropModel> {
 public:
  // Seconds until the drop disappears with its contents; goes below 0 on the frame it runs out.
  virtual IObservableValue<float>& TimeLeft() = 0;
  // Collected or run out: the drop system takes it away on its next frame.
  virtual IObservableValue<bool>& IsFree() = 0;
  // What bursts out as loot when the hero collects the drop.
  virtual std::span<const LootModel> Loot() const = 0;
  virtual void Free() = 0;

 protected:
  IHeroDropModel() = default;
  IHeroDropModel(const IHeroDropModel&) = default;
  IHeroDropModel& operator=(const IHeroDropModel&) = default;
};

}  // namespace burrow
