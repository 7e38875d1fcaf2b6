/*
 * Registers the scene keys of the attack hole, the attack itself and its timer view. References
 * are bound directly, while numbers pass through setters that refuse bad input with a message and
 * leave the member alone. The exception is a negative auto-attack time, which is corrected to 0
 * and accepted.
 */
#include "content/scene_fields/underground_scene_fields.hpp"

#include <cmath>
#include <string>

#include "engine/level/scene_fields.hpp"
#include "game/underground_attack/underground_attack.hpp"
#include "game/underground_attack/underground_attack_hole_controller.hpp"
#include "game/underground_attack/underground_attack_view.hpp"

namespace burrow {
namespace {

// Builds a setter for a float member holding a time. The member pointer is captured by value, so
// the returned lambda does not depend on this call. A time of 0 is accepted.
template <typename T>
auto Seconds(float T::*member) {
  return [member](T& component, float value) -> std::string {
    if (!std::isfinite(value) || value < 0.0f) return "expected a finite number of seconds, 0 or more";
    component.*member = value;
    return {};
  };
}

std::string SetAutoAttackTime(UndergroundAttackHoleController& hole, float seconds) {
  // A negative timer would strike before the dive is seen; it means "at once".
  if (!std::isfinite(seconds)) return "expected a finite number of seconds";
  // -2 is stored as 0 and 1.5 stays 1.5. The finite test has to come first, because NaN < 0 is
  // false and NaN would otherwise be stored; it also means minus infinity is refused, not turned
  // into 0.
  hole._attackHoleConfig._autoAttackTime = seconds < 0.0f ? 0.0f : seconds;
  return {};
}

// Writes into the nested _attackHoleConfig, which is why this and the other config values use
// setters of their own and not a pointer to a member of the hole. Level 0 is accepted.
std::string SetRequiredPlayerLevel(UndergroundAttackHoleController& hole, int level) {
  if (level < 0) return "expected a player level of 0 or more";
  hole._attackHoleConfig._requiredPlayerLevel = level;
  return {};
}

// Separate from the player level setter so that the message tells the level author which of the
// two requirements was wrong.
std::string SetRequiredUpgradeLevel(UndergroundAttackHoleController& hole, int level) {
  if (level < 0) return "expected an upgrade level of 0 or more";
  hole._attackHoleConfig._requiredUpgradeLevel = level;
  return {};
}

// Applies the same limits as Seconds, but with a message that speaks of a size, since this value
// is not a time.
std::string SetEndSize(UndergroundAttack& attack, float size) {
  if (!std::isfinite(size) || size < 0.0f) return "expected a finite size of 0 or more";
  attack._mouthHoleEndSize = size;
  return {};
}

}  // namespace

void RegisterUndergroundSceneFields() {
  using H = UndergroundAttackHoleController;
  // The three config keys look like direct members to a level file, although their values end up
  // inside _attackHoleConfig.
  SceneFields::Register<H>("UndergroundAttackHoleController")
      .Property<float>("_autoAttackTime", &SetAutoAttackTime)
      .Property<int>("_requiredPlayerLevel", &SetRequiredPlayerLevel)
      .Property<int>("_requiredUpgradeLevel", &SetRequiredUpgradeLevel)
      .Field("_explosionTemplate", &H::_explosionTemplate)
      .Field("_lockedViewTemplate", &H::_lockedViewTemplate)
      .Field("_lockedViewCenter", &H::_lockedViewCenter)
      .Field("_lockedScreenOffset", &H::_lockedScreenOffset)
      .Field("_lockedVisual", &H::_lockedVisual)
      .Field("_timerViewTemplate", &H::_timerViewTemplate)
      .Field("_timerScreenOffset", &H::_timerScreenOffset);
  using A = UndergroundAttack;
  // Each time is checked by itself as it arrives, in whatever order the scene gives the keys. The
  // end size is the one number here that goes through SetEndSize.
  SceneFields::Register<A>("UndergroundAttack")
      .Field("_groundHole", &A::_groundHole)
      .Property<float>("_groundHoleGrowthDuration", Seconds(&A::_groundHoleGrowthDuration))
      .Field("_mouthHole", &A::_mouthHole)
      .Property<float>("_mouthHoleEndSize", &SetEndSize)
      .Property<float>("_mouthHoleGrowthDelay", Seconds(&A::_mouthHoleGrowthDelay))
      .Property<float>("_mouthGrowthDuration", Seconds(&A::_mouthGrowthDuration))
      .Field("_headTransform", &A::_headTransform)
      .Property<float>("_chewInterval", Seconds(&A::_chewInterval))
      .Field("_collider", &A::_collider)
      .Property<float>("_vanishDuration", Seconds(&A::_vanishDuration))
      .Property<float>("_vanishDelay", Seconds(&A::_vanishDelay))
      .Property<float>("_minPullEnemiesDuration", Seconds(&A::_minPullEnemiesDuration))
      .Property<float>("_maxPullEnemiesDuration", Seconds(&A::_maxPullEnemiesDuration))
      .Field("_mouthEnemyTarget", &A::_mouthEnemyTarget)
      .Field("_explosionTemplate", &A::_explosionTemplate)
      .Field("_beamTemplate", &A::_beamTemplate);
  SceneFields::Register<UndergroundAttackView>("UndergroundAttackView")
      .Field("_progressBarView", &UndergroundAttackView::_progressBarView);
}

}  // namespace burrow
