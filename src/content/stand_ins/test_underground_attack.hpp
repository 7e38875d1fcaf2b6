#pragma once
// A stand-in underground attack for levels made before the real one: a dark pit that opens where the
// worm surfaces and, `_popBackAfter` seconds after it starts, vanishes and lets the worm pop back.
// It hurts nobody.

#include <functional>

#include "engine/scene/behaviour.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "game/worm/i_underground_attack.hpp"

namespace burrow {

class TestUndergroundAttack final : public Behaviour, public IUndergroundAttack {
 public:
  // Scene data: seconds from the start of the attack to the pop-back.
  float _popBackAfter = 2.0f;

  void Setup(IHeroModel& heroModel) override { _heroModel = &heroModel; }
  void StartGrowing(std::function<void()> onVanished) override;
  bool HasModel() const { return _heroModel != nullptr; }

 protected:
  void OnDestroy() override;

 private:
  void Vanish();

  IHeroModel* _heroModel = nullptr;
  std::function<void()> _onVanished;
  ScheduleHandle _vanish;
};

}  // namespace burrow
