#pragma once
// The hero's health as the HUD shows it: the numbers ("HP: 75/149") and a row of hearts, one per
// HP_PER_HEARTH of maximum health, filled in order. When the maximum changes the row is rebuilt with
// the hearts it already had (so their views keep them) and new ones for the places added.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/entities/base_view_model.hpp"
#include "game/heroes/i_hero_model.hpp"
#include "game/hud/heart_hp_view_model.hpp"
#include "game/hud/retired_view_models.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class HealthViewModel final : public BaseViewModel<HealthViewModel> {
 public:
  static constexpr float HP_PER_HEARTH = 50.0f;

  // The hero model must outlive the subscription, which ends with Destroy().
  explicit HealthViewModel(IHeroModel& hero);
  ~HealthViewModel() override;

  IObservableValue<float>& Health() { return _health; }
  IObservableValue<float>& MaxHealth() { return _maxHealth; }
  IObservableValue<std::vector<HeartHpViewModel*>>& HeartsViewModels() { return _heartsViewModels; }
  IHeroModel& Hero() const { return _hero; }

  // Whole hearts in `maxHealth`: none below one heart's worth, for a negative or non-finite maximum.
  static int32_t HeartCount(float maxHealth);
  // How full heart `index` (from 0) of `count` is.
  static float HeartFill(float health, float maxHealth, int32_t count, int32_t index);

  size_t RetiredCount() const { return _retired.Count(); }

 protected:
  void OnDestroyImplementation() override;

 private:
  void OnHealthChanged(const float& health, const float& maxHealth);
  void ResizeHearts(int32_t count);

  IHeroModel& _hero;
  ObservableValue<float> _health{0.0f};
  ObservableValue<float> _maxHealth{0.0f};
  std::vector<std::unique_ptr<HeartHpViewModel>> _hearts;
  ObservableValue<std::vector<HeartHpViewModel*>> _heartsViewModels;
  RetiredViewModels<HeartHpViewModel> _retired;
};

}  // namespace burrow
