/*
 * Makes hole models by pairing each config with the shared attribute model and the lock for its
 * required player level, both taken from systems that Inject() must have filled in first.
 */
#include "game/underground_attack/underground_attack_system.hpp"

#include <memory>

#include "engine/log/debug.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/progress_system.hpp"

namespace burrow {

void UndergroundAttackSystem::Inject(Injector& in) {
  in(_attributeSystem);
  in(_progressSystem);
}

UndergroundAttackHoleModel* UndergroundAttackSystem::GetModel(const UndergroundAttackHoleConfig& config) {
  if (_attributeSystem == nullptr || _progressSystem == nullptr) {
    Debug::LogError("UndergroundAttackSystem: no AttributeSystem or ProgressSystem; attack holes stay shut");
    return nullptr;
  }
  IPlayerLevelLockModel& lock = _progressSystem->GetModel(config.RequiredPlayerLevel());
  // Ownership goes into Register(), so the caller gets a borrowed pointer and must not delete it.
  return &Register(std::make_unique<UndergroundAttackHoleModel>(config, _attributeSystem->Model(), lock));
}

void UndergroundAttackSystem::OnClean() {
  Debug::LogF("UndergroundAttackSystem: {0} attacks, {1} caught, {2} kills", _attacks, _caught, _kills);
  BaseGameSystem::OnClean();
}

}  // namespace burrow
