#pragma once
// The level's attack holes: makes one model per hole (each recomputes its unlock from the player
// level and the "UndergroundLevel" stat, so nothing is saved) and keeps the tallies of the worm's
// underground attacks, logged when the level is cleaned.

#include <cstdint>

#include "game/frame/base_game_system.hpp"
#include "game/frame/injector.hpp"
#include "game/underground_attack/underground_attack_hole_config.hpp"
#include "game/underground_attack/underground_attack_hole_model.hpp"

namespace burrow {

class AttributeSystem;
class ProgressSystem;

class UndergroundAttackSystem final : public BaseGameSystem {
 public:
  void Inject(Injector& in) override;

  // A new model on every call, owned by the system. Null when the level has no stats or progress
  // (logged): such a hole never opens.
  UndergroundAttackHoleModel* GetModel(const UndergroundAttackHoleConfig& config);

  // Tallies the attack actors report.
  void CountAttack() { ++_attacks; }
  void CountCaught() { ++_caught; }
  void CountKill() { ++_kills; }
  int32_t Attacks() const { return _attacks; }
  int32_t Caught() const { return _caught; }
  int32_t Kills() const { return _kills; }

 protected:
  void OnClean() override;

 private:
  AttributeSystem* _attributeSystem = nullptr;
  ProgressSystem* _progressSystem = nullptr;
  int32_t _attacks = 0;
  int32_t _caught = 0;
  int32_t _kills = 0;
};

}  // namespace burrow
