/*
 * Runs a hole whose dive ends by a countdown. TestAttackHole makes its model on the first request
 * and then passes it each frame's time; StartAttack fills the timer, and the model turns Idle when
 * it runs out. Until the model exists, frames do nothing.
 */
#include "content/stand_ins/test_attack_hole.hpp"

#include "engine/core/engine.hpp"

namespace burrow {

TestAttackHoleModel::TestAttackHoleModel(float autoAttackTime) : _autoAttackTime(autoAttackTime) {
  RegisterChildObservable(_timeLeft);
}

TestAttackHoleModel::~TestAttackHoleModel() {
  Destroy();
}

void TestAttackHoleModel::StartAttack() {
  _timeLeft.Setup(_autoAttackTime);
  _state.Setup(UndergroundAttackState::Underground);
}

void TestAttackHoleModel::FinishAttack() {
  _timeLeft.Setup(_autoAttackTime);
  _state.Setup(UndergroundAttackState::Idle);
}

void TestAttackHoleModel::Tick(float deltaTime) {
  if (_state.Value() != UndergroundAttackState::Underground) return;
  _timeLeft.Setup(_timeLeft.Value() - deltaTime);
  // With 6 s set and frames of 0.5 s, the twelfth tick reaches 0 and ends the dive.
  if (_timeLeft.Value() <= 0.0f) _state.Setup(UndergroundAttackState::Idle);
}

IUndergroundAttackHoleModel* TestAttackHole::Model() {
  if (_model == nullptr) _model = std::make_unique<TestAttackHoleModel>(_autoAttackTime);
  return _model.get();
}

void TestAttackHole::Update() {
  const Engine* engine = Engine::Current();
  if (_model != nullptr && engine != nullptr) _model->Tick(engine->time().deltaTime());
}

}  // namespace burrow
