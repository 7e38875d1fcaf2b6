#pragma once
// A stand-in attack hole for levels made before the real holes: always unlocked, with a dive timer
// of `_autoAttackTime` seconds that runs while the worm is under it. It gives the worm the same model
// a real hole does, so the whole dive can be played and tested.

#include <memory>

#include "engine/scene/behaviour.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/worm/i_underground_attack_hole.hpp"
#include "game/worm/i_underground_attack_hole_model.hpp"

namespace burrow {

class TestAttackHoleModel final : public ObservableModel<IUndergroundAttackHoleModel>,
                                  public IUndergroundAttackHoleModel {
 public:
  explicit TestAttackHoleModel(float autoAttackTime);
  ~TestAttackHoleModel() override;

  IObservableValue<float>& TimeLeft() override { return _timeLeft; }
  float TimeTotal() const override { return _autoAttackTime; }
  IObservableValue<UndergroundAttackState>& State() override { return _state; }
  IObservableValue<bool>& IsUnlocked() override { return _isUnlocked; }
  void StartAttack() override;
  void FinishAttack() override;
  // Only under the worm: the timer runs down, and at 0 the hole turns Idle.
  void Tick(float deltaTime);

 private:
  float _autoAttackTime;
  ObservableValue<float> _timeLeft{0.0f};
  ObservableValue<UndergroundAttackState> _state{UndergroundAttackState::Idle};
  ObservableValue<bool> _isUnlocked{true};
};

class TestAttackHole final : public Behaviour, public IUndergroundAttackHole {
 public:
  // Scene data: the dive timer, seconds.
  float _autoAttackTime = 6.0f;

  // Made on first use, with the timer the scene set by then.
  IUndergroundAttackHoleModel* Model() override;
  const Transform& HoleTransform() const override { return transform(); }

 protected:
  void Update() override;

 private:
  std::unique_ptr<TestAttackHoleModel> _model;
};

}  // namespace burrow
