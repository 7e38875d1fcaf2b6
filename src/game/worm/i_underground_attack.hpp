#pragma once
// The underground attack actor the worm opens where it surfaces: it takes its damage and radius from
// the worm's model, and calls the worm's pop-back once when it vanishes.

#include <functional>

namespace burrow {

class IHeroModel;

class IUndergroundAttack {
 public:
  virtual ~IUndergroundAttack() = default;
  // The worm's model; it must outlive the actor.
  virtual void Setup(IHeroModel& heroModel) = 0;
  // Starts the attack; `onVanished` runs once, when the actor vanishes.
  virtual void StartGrowing(std::function<void()> onVanished) = 0;

 protected:
  IUndergroundAttack() = default;
  IUndergroundAttack(const IUndergroundAttack&) = default;
  IUndergroundAttack& operator=(const IUndergroundAttack&) = default;
};

}  // namespace burrow
