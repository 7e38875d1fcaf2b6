/*
 * Tells the scene-field registry which members of the player-side components a level file may set,
 * and what check each value passes on the way. Field binds a member directly by pointer, while
 * Property goes through a setter that returns an empty string after storing the value, or a
 * message when it refuses it. The setters return before writing when they refuse, so the component
 * keeps what it had. RegisterPlayerSceneFields runs one function for each group of components, and
 * those pair the scene keys with members and setters.
 */
#include "content/scene_fields/player_scene_fields.hpp"

#include <cmath>
#include <string>

#include "content/stand_ins/test_attack_hole.hpp"
#include "content/stand_ins/test_underground_attack.hpp"
#include "engine/level/scene_fields.hpp"
#include "game/hero_attack/hero_attack_controller.hpp"
#include "game/hero_attack/hero_weapon_swing.hpp"
#include "game/hero_attack/range_decal.hpp"
#include "game/heroes/hero_character.hpp"
#include "game/heroes/hero_controller.hpp"
#include "game/heroes/mount_dismount_entry_point.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/heroes/player_movement_controller.hpp"
#include "game/worm/worm_controller.hpp"
#include "game/worm/worm_fx_controller.hpp"
#include "game/worm/worm_head_controller.hpp"

namespace burrow {
namespace {

// Setters that refuse a number that is not finite, or (times, fields of view) negative.
template <typename T>
auto Finite(float T::*member) {
  // The lambda captures the member pointer by value, so the setter stays usable after this factory
  // has returned. T is deduced from the pointer, which lets one template serve float members of
  // different components.
  return [member](T& component, float value) -> std::string {
    // False for NaN and both infinities. The test stands before the write, so a refused value
    // never reaches the component.
    if (!std::isfinite(value)) return "expected a finite number";
    component.*member = value;
    return {};
  };
}

template <typename T>
auto NonNegative(float T::*member) {
  return [member](T& component, float value) -> std::string {
    // Both tests are needed: NaN < 0 and infinity < 0 are false, so the comparison alone would let
    // them through. 0 passes, -0.5 is refused.
    if (!std::isfinite(value) || value < 0.0f) return "expected a finite number of 0 or more";
    component.*member = value;
    return {};
  };
}

// Turns the text of a level file into the enum by comparing it with what NavigationTypeName gives
// for each accepted mode, so the spelling is kept in one place. The match is exact, including
// upper and lower case.
std::string SetNavigationType(MountDismountEntryPoint& point, const std::string& name) {
  if (name == NavigationTypeName(NavigationType::Mounted)) {
    point._navigationType = NavigationType::Mounted;
  } else if (name == NavigationTypeName(NavigationType::Dismounted)) {
    point._navigationType = NavigationType::Dismounted;
  } else {
    // Reached with the point unchanged. The names in brackets are written out by hand, so they
    // must be kept in step with NavigationTypeName and with the branches above.
    return "unknown navigation type '" + name + "' (Mounted or Dismounted)";
  }
  return {};
}

// A count of 0 is a legal setting; -1 is refused and the earlier count stays.
std::string SetSegments(WormController& worm, int count) {
  if (count < 0) return "expected a segment count of 0 or more";
  worm._initialWormSegments = count;
  return {};
}

// Pairs each scene key with its member by hand. The mounted and dismounted camera floats have the
// same type, so a swapped pointer would still compile and set the value of the wrong mode. All
// eight of those floats go through NonNegative, so 0 is accepted for each of them.
void RegisterPlayerManager() {
  using P = PlayerManager;
  SceneFields::Register<P>("PlayerManager")
      .Field("_heroController", &P::_heroController)
      .Field("_heroAttackController", &P::_heroAttackController)
      .Field("_wormController", &P::_wormController)
      .Field("_harpoonController", &P::_harpoonController)
      .Field("_tentacleController", &P::_tentacleController)
      .Field("_dismountParticles", &P::_dismountParticles)
      .Field("_heroRespawnPoint", &P::_heroRespawnPoint)
      .Field("_wormRespawnPoint", &P::_wormRespawnPoint)
      .Property<float>("_fovMounted", NonNegative(&P::_fovMounted))
      .Property<float>("_fpDistanceMounted", NonNegative(&P::_fpDistanceMounted))
      .Property<float>("_fpDampMounted", NonNegative(&P::_fpDampMounted))
      .Property<float>("_fpReleaseDampMounted", NonNegative(&P::_fpReleaseDampMounted))
      .Property<float>("_fovDismounted", NonNegative(&P::_fovDismounted))
      .Property<float>("_fpDistanceDismounted", NonNegative(&P::_fpDistanceDismounted))
      .Property<float>("_fpDampDismounted", NonNegative(&P::_fpDampDismounted))
      .Property<float>("_fpReleaseDampDismounted", NonNegative(&P::_fpReleaseDampDismounted));
}

// Takes a whole vector from the scene but checks and stores only x and y. With a stored z of 1.5,
// a scene value of (0.5, 1, 9) gives (0.5, 1, 1.5). Since the incoming z is dropped, it is not
// checked either, and even a negative one causes no refusal.
std::string SetHitBox(HeroAttackController& attack, const glm::vec3& halfExtends) {
  if (!std::isfinite(halfExtends.x) || !std::isfinite(halfExtends.y) || halfExtends.x < 0.0f ||
      halfExtends.y < 0.0f)
    return "expected finite half sizes of 0 or more";
  // z follows the attack range; whatever the scene says there is replaced.
  attack._hitBoxHalfExtends = glm::vec3(halfExtends.x, halfExtends.y, attack._hitBoxHalfExtends.z);
  return {};
}

// The hit box is registered with a setter instead of a plain Field because a direct binding would
// let the scene overwrite z, which SetHitBox preserves.
void RegisterHeroAttack() {
  using A = HeroAttackController;
  SceneFields::Register<A>("HeroAttackController")
      .Field("_heroController", &A::_heroController)
      .Field("_rangeDecal", &A::_rangeDecal)
      .Property<glm::vec3>("_hitBoxHalfExtends", &SetHitBox)
      .Field("_initialWeapon", &A::_initialWeapon);
  SceneFields::Register<RangeDecal>("RangeDecal").Field("_decal", &RangeDecal::_decal);
  using W = HeroWeaponSwing;
  // The two angles may be negative, so they only have to be finite, while the three durations must
  // be 0 or more. A duration of exactly 0 is accepted, so code that divides by one of them has to
  // allow for it.
  SceneFields::Register<W>("HeroWeaponSwing")
      .Field("_arm", &W::_arm)
      .Property<float>("_windUpAngle", Finite(&W::_windUpAngle))
      .Property<float>("_followThroughAngle", Finite(&W::_followThroughAngle))
      .Property<float>("_windUpDuration", NonNegative(&W::_windUpDuration))
      .Property<float>("_blowDuration", NonNegative(&W::_blowDuration))
      .Property<float>("_recoverDuration", NonNegative(&W::_recoverDuration));
}

// Registers the mover, the hero controller and the character as separate types, each under its own
// name, so a level sets their values in separate component blocks.
void RegisterHero() {
  SceneFields::Register<PlayerMovementController>("PlayerMovementController")
      .Field("_agent", &PlayerMovementController::_agent)
      .Property<float>("_rotationUpdateDamp", NonNegative(&PlayerMovementController::_rotationUpdateDamp));
  // These three are bound without a setter from this file, so no check or message of its own
  // stands between the scene value and the member.
  SceneFields::Register<HeroController>("HeroController")
      .Field("_playerMovement", &HeroController::_playerMovement)
      .Field("_character", &HeroController::_character)
      .Field("_collider", &HeroController::_collider);
  using C = HeroCharacter;
  // Durations must be 0 or more, and the two fresnel powers only finite, so a negative power is
  // accepted. Colours, value ranges and bounce multipliers are bound directly and pass neither of
  // those checks. The keys repeat the member names letter for letter, including the capital L in
  // _LevelUpFresnelColor and _LevelUpColor.
  SceneFields::Register<C>("HeroCharacter")
      .Field("_animator", &C::_animator)
      .Field("_mainRenderer", &C::_mainRenderer)
      .Field("_maskRenderer", &C::_maskRenderer)
      .Field("_headTransform", &C::_headTransform)
      .Field("_rightHandTransform", &C::_rightHandTransform)
      .Field("_leftHandTransform", &C::_leftHandTransform)
      .Property<float>("_overlayColorDuration", NonNegative(&C::_overlayColorDuration))
      .Field("_overlayValueRange", &C::_overlayValueRange)
      .Field("_damageColor", &C::_damageColor)
      .Field("_collectColor", &C::_collectColor)
      .Field("_healColor", &C::_healColor)
      .Property<float>("_fresnelHealColorPower", Finite(&C::_fresnelHealColorPower))
      .Property<float>("_fresnelHealColorDuration", NonNegative(&C::_fresnelHealColorDuration))
      .Field("_fresnelHealValueRange", &C::_fresnelHealValueRange)
      .Field("_healLinePosValueRange", &C::_healLinePosValueRange)
      .Property<float>("_healLinePosDuration", NonNegative(&C::_healLinePosDuration))
      .Field("_healBounceMultiplier", &C::_healBounceMultiplier)
      .Property<float>("_healBounceDuration", NonNegative(&C::_healBounceDuration))
      .Field("_damageBounceMultiplier", &C::_damageBounceMultiplier)
      .Property<float>("_damageBounceDuration", NonNegative(&C::_damageBounceDuration))
      .Property<float>("_fresnelColorPower", Finite(&C::_fresnelColorPower))
      .Property<float>("_fresnelColorDuration", NonNegative(&C::_fresnelColorDuration))
      .Field("_fresnelValueRange", &C::_fresnelValueRange)
      .Property<float>("_overlayLevelUpColorDuration", NonNegative(&C::_overlayLevelUpColorDuration))
      .Field("_overlayLevelUpValueRange", &C::_overlayLevelUpValueRange)
      .Field("_LevelUpFresnelColor", &C::_LevelUpFresnelColor)
      .Field("_LevelUpColor", &C::_LevelUpColor)
      .Property<float>("_beamFadeDuration", NonNegative(&C::_beamFadeDuration))
      .Field("_runningParticles", &C::_runningParticles)
      .Field("_lootParticles", &C::_lootParticles)
      .Field("_slashParticles", &C::_slashParticles)
      .Field("_levelUpParticles", &C::_levelUpParticles)
      .Field("_groundLevelUpParticles", &C::_groundLevelUpParticles)
      .Field("_healPulseEffect", &C::_healPulseEffect)
      .Field("_levelUpBeam", &C::_levelUpBeam);
}

void RegisterWorm() {
  using W = WormController;
  // Offsets, jump powers and distances go through Finite because a negative number is meaningful
  // to accept there: an underground offset of -3 is stored as it is. The durations go through
  // NonNegative, and the segment count has its own setter because it is an int and the two
  // factories take float members.
  SceneFields::Register<W>("WormController")
      .Field("_playerMovement", &W::_playerMovement)
      .Field("_bodyController", &W::_bodyController)
      .Field("_wormFxController", &W::_wormFxController)
      .Property<int>("_initialWormSegments", &SetSegments)
      .Field("_heroAnchorPoint", &W::_heroAnchorPoint)
      .Field("_headTransform", &W::_headTransform)
      .Field("_collider", &W::_collider)
      .Field("_animator", &W::_animator)
      .Field("_attackFxParticles", &W::_attackFxParticles)
      .Property<float>("_undergroundYOffset", Finite(&W::_undergroundYOffset))
      .Field("_undergroundAttackTemplate", &W::_undergroundAttackTemplate)
      .Property<float>("_jumpPowerIn", Finite(&W::_jumpPowerIn))
      .Property<float>("_jumpInDuration", NonNegative(&W::_jumpInDuration))
      .Property<float>("_jumpPowerOut", Finite(&W::_jumpPowerOut))
      .Property<float>("_jumpForwardDistance", Finite(&W::_jumpForwardDistance))
      .Property<float>("_postForwardDistance", Finite(&W::_postForwardDistance))
      .Property<float>("_jumpDurationOut", NonNegative(&W::_jumpDurationOut))
      .Property<float>("_postTranslationDuration", NonNegative(&W::_postTranslationDuration));
  using H = WormHeadController;
  // Movement and scale take any finite number, and the two rotation durations must be 0 or more.
  // The idle range and duration are separate keys, so setting the normal pair leaves the idle pair
  // as it was.
  SceneFields::Register<H>("WormHeadController")
      .Field("_rotateRange", &H::_rotateRange)
      .Field("_rotateRangeIdle", &H::_rotateRangeIdle)
      .Property<float>("_rotateDuration", NonNegative(&H::_rotateDuration))
      .Property<float>("_rotateDurationIdle", NonNegative(&H::_rotateDurationIdle))
      .Property<float>("_forwardMovement", Finite(&H::_forwardMovement))
      .Property<float>("_scaleValue", Finite(&H::_scaleValue))
      .Field("_wormController", &H::_wormController)
      .Field("_head", &H::_head);
  using F = WormFxController;
  // The glow target and chomp size factor may be negative, but the glow and chomp times, including
  // the delay step, may not.
  SceneFields::Register<F>("WormFxController")
      .Field("_surfaceTrail", &F::_surfaceTrail)
      .Field("_undergroundTrail", &F::_undergroundTrail)
      .Field("_trailRenderer", &F::_trailRenderer)
      .Field("_glowRenderer", &F::_glowRenderer)
      .Property<float>("_glowTarget", Finite(&F::_glowTarget))
      .Property<float>("_glowDuration", NonNegative(&F::_glowDuration))
      .Property<float>("_chompSizeFactor", Finite(&F::_chompSizeFactor))
      .Property<float>("_chompDuration", NonNegative(&F::_chompDuration))
      .Property<float>("_chompDelayStep", NonNegative(&F::_chompDelayStep));
}

// The navigation type is registered as a string property although the member is an enum: the scene
// gives a name, and SetNavigationType converts it.
void RegisterLevelPieces() {
  SceneFields::Register<MountDismountEntryPoint>("MountDismountEntryPoint")
      .Field("_anchorPoint", &MountDismountEntryPoint::_anchorPoint)
      .Property<std::string>("_navigationType", &SetNavigationType);
  // A negative time is refused here and the old one stays, unlike the key of the same name on
  // UndergroundAttackHoleController, where a negative time is stored as 0.
  SceneFields::Register<TestAttackHole>("TestAttackHole")
      .Property<float>("_autoAttackTime", NonNegative(&TestAttackHole::_autoAttackTime));
  SceneFields::Register<TestUndergroundAttack>("TestUndergroundAttack")
      .Property<float>("_popBackAfter", NonNegative(&TestUndergroundAttack::_popBackAfter));
}

}  // namespace

// The one function here that other files can call, since the helpers sit in an unnamed namespace.
// No group uses a result of another, but a new group has to be added to this list or its keys are
// never registered.
void RegisterPlayerSceneFields() {
  RegisterPlayerManager();
  RegisterHeroAttack();
  RegisterHero();
  RegisterWorm();
  RegisterLevelPieces();
}

}  // namespace burrow
