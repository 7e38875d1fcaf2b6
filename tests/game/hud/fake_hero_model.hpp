/*
 * Stands in for a hero in the HUD tests. A test calls Setup on one of the public values, and the
 * view model reads and observes that same value through the interface accessor. The plain getters
 * answer zero, while the two movement locks and SetInSpecial do nothing, so a test cannot use them
 * to provoke a change. Health and its maximum are independent: setting one neither clamps nor
 * scales the other.
 */
#pragma once
// The hero's numbers as the HUD reads them, set directly by the test (no stats behind them).

#include "game/heroes/i_hero_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow::test {

class FakeHeroModel final : public ObservableModel<IHeroModel>, public IHeroModel {
 public:
  IObservableValue<float>& MaxHealth() override { return maxHealth; }
  IObservableValue<float>& Health() override { return health; }
  IObservableValue<float>& MoveSpeed() override { return moveSpeed; }
  IObservableValue<bool>& IsMovementLocked() override { return locked; }
  IObservableValue<int32_t>& CargoCapacity() override { return cargoCapacity; }
  float AttackDamage() const override { return 0.0f; }
  IObservableValue<float>& AttackRange() override { return attackRange; }
  IObservableValue<float>& AttackSpeed() override { return attackSpeed; }
  float SpecialRange() const override { return 0.0f; }
  float SpecialDamage() const override { return 0.0f; }
  IObservableValue<float>& MagnetRadius() override { return magnetRadius; }
  float MagnetSpeed() const override { return 0.0f; }
  float DeathLootTimeOut() const override { return 0.0f; }
  void SetActiveMovementLock(bool) override {}
  void SetInSpecial(bool) override {}
  void SetSpecialMovementLock(bool) override {}
  // Only refills health, to whatever the maximum is at that moment; there is no inventory here to
  // empty.
  void ResetHealthAndInventory() override { health.Setup(maxHealth.Value()); }

  ObservableValue<float> maxHealth{100.0f};
  ObservableValue<float> health{100.0f};
  // The cargo view tests count on this default when they expect "4/10".
  ObservableValue<int32_t> cargoCapacity{10};

 private:
  ObservableValue<float> moveSpeed{0.0f};
  ObservableValue<bool> locked{false};
  ObservableValue<float> attackRange{0.0f};
  ObservableValue<float> attackSpeed{0.0f};
  ObservableValue<float> magnetRadius{0.0f};
};

}  // namespace burrow::test
