/*
 * Counts a stored time down and raises a free flag at zero or on request, both registered as
 * children so the model's observers hear them.
 */
#include "game/hero_drops/hero_drop_model.hpp"

#include <utility>

namespace burrow {

HeroDropModel::HeroDropModel(float lifetime, std::vector<LootModel> loot)
    : _timeLeft(lifetime), _loot(std::move(loot)) {
  RegisterChildObservable(_timeLeft);
  RegisterChildObservable(_isFree);
}

void HeroDropModel::Free() {
  _isFree.Setup(true);
}

void HeroDropModel::Tick(float deltaTime) {
  _timeLeft.Setup(_timeLeft.Value() - deltaTime);
  if (_timeLeft.Value() <= 0.0f) _isFree.Setup(true);
}

}  // namespace burrow
