#pragma once
// The one implementation of IHeroDropModel: a countdown from the lifetime it was given and the
// loot fixed at the moment of death.

#include <vector>

#include "game/hero_drops/i_hero_drop_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class HeroDropModel final : public ObservableModel<IHeroDropModel>, public IHeroDropModel {
 public:
  // `lifetime`: seconds until the drop runs out.
  HeroDropModel(float lifetime, std::vector<LootModel> loot);
  // Its own values are children it observes: undone while they still exist.
  ~HeroDropModel() override { Destroy(); }

  IObservableValue<float>& TimeLeft() override { return _timeLeft; }
  IObservableValue<bool>& IsFree() override { return _isFree; }
  std::span<const LootModel> Loot() const override { return _loot; }
  void Free() override;

  // Counts down by `deltaTime` seconds; at 0 or less the drop is free.
  void Tick(float deltaTime);

 private:
  ObservableValue<float> _timeLeft;
  std::vector<LootModel> _loot;
  ObservableValue<bool> _isFree{false};
};

}  // namespace burrow
