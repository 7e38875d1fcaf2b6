#pragma once
// One attack hole's state for the whole level: open once the player's level lock is open and the
// underground upgrade is high enough (recomputed whenever either changes, never saved), and the dive
// timer that runs while the worm is under it. Every change of the time left notifies the model.

#include "game/economy/i_attribute_cache_model.hpp"
#include "game/economy/i_player_level_lock_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/underground_attack/underground_attack_hole_config.hpp"
#include "game/worm/i_underground_attack_hole_model.hpp"

namespace burrow {

class UndergroundAttackHoleModel final : public ObservableModel<IUndergroundAttackHoleModel>,
                                         public IUndergroundAttackHoleModel {
 public:
  static constexpr const char* UNDERGROUND_ATTACK_UNLOCK_ATTRIBUTE = "UndergroundLevel";

  // `attributeModel` and `playerLockModel` must outlive the model's subscriptions (until Destroy).
  UndergroundAttackHoleModel(const UndergroundAttackHoleConfig& config, IAttributeCacheModel& attributeModel,
                             IPlayerLevelLockModel& playerLockModel);
  // Listens to its own values, which die before the base's subscription list.
  ~UndergroundAttackHoleModel() override { Destroy(); }

  IObservableValue<float>& TimeLeft() override { return _timeLeft; }
  float TimeTotal() const override { return _config.AutoAttackTime(); }
  IObservableValue<UndergroundAttackState>& State() override { return _state; }
  IObservableValue<bool>& IsUnlocked() override { return _isUnlocked; }
  IPlayerLevelLockModel* PlayerLockModel() override { return &_playerLockModel; }
  const UndergroundAttackHoleConfig& Config() const { return _config; }

  void StartAttack() override;
  void FinishAttack() override;
  // Runs the timer down while the worm is under the hole; at 0 or below the hole turns Idle.
  void Tick(float deltaTime);

 private:
  void OnAttributesChanged(const IAttributeCacheModel&) { CheckUnlock(); }
  void OnLockChanged(const bool&) { CheckUnlock(); }
  void CheckUnlock();

  UndergroundAttackHoleConfig _config;
  IAttributeCacheModel& _attributeModel;
  IPlayerLevelLockModel& _playerLockModel;
  ObservableValue<float> _timeLeft{0.0f};
  ObservableValue<UndergroundAttackState> _state{UndergroundAttackState::None};
  ObservableValue<bool> _isUnlocked{false};
};

}  // namespace burrow
