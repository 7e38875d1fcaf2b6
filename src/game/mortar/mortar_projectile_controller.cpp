/*
 * Flies a mortar shell along an arc and settles the hit where it lands. Setup only stores the
 * shot, so it has to come before StartArc, which starts the flight and spin tweens and asks the
 * spawner for a ground marker. Completing the flight calls OnArcLand for the damage; its kill
 * calls OnFlightEnded, which stops the spin and gives the shell back to the mortar system.
 */
#include "game/mortar/mortar_projectile_controller.hpp"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/math/vector3.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/mortar/mortar_hit_projection_spawner.hpp"
#include "game/mortar/mortar_system.hpp"

namespace burrow {
namespace {

constexpr float GROW_SHARE_OF_FLIGHT = 1.0f / 15.0f;
constexpr float MIN_GROW_DURATION = 0.1f;
// The marker lies flat on the ground, facing down onto it.
constexpr glm::vec3 MARKER_ROTATION{90.0f, 0.0f, 0.0f};

}  // namespace

float MortarProjectileController::GrowDuration(float landDelay) {
  // A 3 s flight grows the shell in 0.2 s; flights shorter than 1.5 s get the 0.1 s minimum.
  return std::max(landDelay * GROW_SHARE_OF_FLIGHT, MIN_GROW_DURATION);
}

void MortarProjectileController::Setup(MortarSystem& mortarSystem, HeroesSystem* heroesSystem,
                                       const MortarShot& shot, const glm::vec3& targetPosition,
                                       MortarHitProjectionSpawner* mortarHitProjectionSpawner) {
  _mortarSystem = &mortarSystem;
  _heroesSystem = heroesSystem;
  _shot = shot;
  _targetPosition = targetPosition;
  _mortarHitProjectionSpawner = mortarHitProjectionSpawner;
}

void MortarProjectileController::StartArc() {
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr) return;
  StopTweens();
  // A reused shell would otherwise draw a streak from where its last flight ended.
  if (TrailRenderer* trail = _trailRenderer.Get()) trail->Clear();
  Transform& shell = transform();
  const float y0 = shell.position().y;
  shell.setLocalScale(glm::vec3(START_SCALE));
  if (Transform* spinning = _rotateTransform.Get())
    spinning->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  StartSpin();

  const float flight = _shot.landDelay;
  const float half = flight * 0.5f;
  // Steady horizontal movement and two vertical halves make the arc: slowing on the way up,
  // speeding up on the way down. From height 1 with _mortarHeight 10 and a 2 s flight, the shell
  // peaks at 11 after 1 s and reaches the target's height at 2 s.
  _mortarSequence = tweens->CreateSequence()
                        .Insert(0.0f, DOMoveX(shell, _targetPosition.x, flight).SetEase(Ease::Linear))
                        .Insert(0.0f, DOMoveZ(shell, _targetPosition.z, flight).SetEase(Ease::Linear))
                        .Insert(0.0f, DOScale(shell, 1.0f, GrowDuration(flight)))
                        .Insert(0.0f, DOMoveY(shell, y0 + _mortarHeight, half).SetEase(Ease::OutQuad))
                        .Insert(half, DOMoveY(shell, _targetPosition.y, half).SetEase(Ease::InQuad))
                        .SetTarget(gameObject())
                        .OnComplete([this] { OnArcLand(); })
                        .OnKill([this] { OnFlightEnded(); });

  if (_mortarHitProjectionSpawner != nullptr && !_mortarHitFxAddress.empty()) {
    // The marker gets the sequence's own duration, so its impact falls together with the landing.
    _mortarHitProjectionSpawner->PlayFx(_mortarHitFxAddress, _targetPosition + Vector3::Up * MARKER_LIFT,
                                        _shot.aoeRadius, MARKER_ROTATION, _mortarSequence.Duration());
  }
}

void MortarProjectileController::StartSpin() {
  Transform* spinning = _rotateTransform.Get();
  Tweens* tweens = Tweens::Current();
  if (spinning == nullptr || tweens == nullptr) return;
  // FastBeyond360 turns through the full angles given, where the default mode would take the
  // shortest way.
  _rotateSequence = tweens->CreateSequence()
                        .Append(DOLocalRotate(*spinning, _targetRotation, _mortarRotationDuration,
                                              RotateMode::FastBeyond360))
                        .SetTarget(gameObject())
                        .OnKill([this] { _rotateSequence = Sequence(); });
}

void MortarProjectileController::StopTweens() {
  // A flight dropped to start afresh is not a landing: the shell must not go back to its pool.
  const Sequence flight = std::exchange(_mortarSequence, Sequence());
  // Dropping the callback before the kill is what keeps OnFlightEnded from running. The spin keeps
  // its own, which merely clears the handle.
  flight.OnKill(nullptr);
  flight.Kill();
  const Sequence spin = std::exchange(_rotateSequence, Sequence());
  spin.Kill();
}

void MortarProjectileController::OnArcLand() {
  if (_heroesSystem == nullptr) return;
  // Only the horizontal distance counts: a hero on a ledge above the impact is caught all the same.
  const glm::vec3 hero = _heroesSystem->HeroPosition();
  const float distance =
      glm::distance(glm::vec2(_targetPosition.x, _targetPosition.z), glm::vec2(hero.x, hero.z));
  // The edge itself is a miss: with a radius of 3, a hero 2 units away is hit and one exactly 3
  // away is not. A hero underground takes no damage at any distance.
  if (distance < _shot.aoeRadius && !_heroesSystem->IsWormUnderground()) {
    _heroesSystem->DealHeroDamage(_shot.damage);
  }
}

void MortarProjectileController::OnFlightEnded() {
  // The handles are cleared and the spin stopped before the shell goes back, so it enters the pool
  // with no flight of its own.
  _mortarSequence = Sequence();
  _rotateSequence.Kill();
  if (_mortarSystem != nullptr) _mortarSystem->ReturnToPool(_shot.prefabAddress, *this);
}

}  // namespace burrow
