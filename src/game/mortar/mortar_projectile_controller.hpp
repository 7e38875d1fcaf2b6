#pragma once
// A pooled mortar shell: grows out of the launcher, climbs to its apex and drops onto the aimed point
// along a high arc while its child spins and a marker on the ground shows where it will fall; on
// landing it hurts the hero if he is caught, then goes back to its pool.
//
// Flight of T = landDelay seconds, from the launch height y0: x and z run linearly to the target
// (a straight line seen from above); y climbs to y0 + _mortarHeight by T / 2 (ease out-quad) and
// falls to the target's height by T (ease in-quad); the shell grows from 0.001 to full size in
// max(T / 15, 0.1) s.

#include <string>

#include <glm/vec3.hpp>

#include "engine/effects/trail_renderer.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "game/mortar/mortar_shot.hpp"

namespace burrow {

class HeroesSystem;
class MortarHitProjectionSpawner;
class MortarSystem;

class MortarProjectileController final : public Behaviour {
 public:
  static constexpr float START_SCALE = 0.001f;
  // The marker floats this far above the impact point so the ground does not hide it.
  static constexpr float MARKER_LIFT = 0.1f;

  // Seconds the shell takes to reach full size on a flight of `landDelay` seconds.
  static float GrowDuration(float landDelay);

  // Scene data, in declaration order.
  // The child that spins in flight; without one nothing spins.
  Ref<Transform> _rotateTransform;
  // Apex height above the launch point.
  float _mortarHeight = 8.0f;
  float _mortarRotationDuration = 1.0f;
  // Euler angles (degrees) the spinning child turns to, whole turns included.
  glm::vec3 _targetRotation{720.0f, 0.0f, 360.0f};
  // Asset address of the ground marker; empty shows none.
  std::string _mortarHitFxAddress;
  Ref<TrailRenderer> _trailRenderer;

  // Arms the shell for one flight: the systems it reports to (not owned; they outlive the level's
  // frames; the heroes system and the spawner may be null: nobody is hurt, no marker shows), the
  // firing enemy's tuning and the aimed point.
  void Setup(MortarSystem& mortarSystem, HeroesSystem* heroesSystem, const MortarShot& shot,
             const glm::vec3& targetPosition, MortarHitProjectionSpawner* mortarHitProjectionSpawner);
  // Starts the flight from where the shell stands; a flight still running is dropped first.
  void StartArc();

  const MortarShot& Shot() const { return _shot; }
  const glm::vec3& TargetPosition() const { return _targetPosition; }
  bool IsFlying() const { return _mortarSequence.IsActive(); }

 private:
  void StartSpin();
  void StopTweens();
  void OnArcLand();
  void OnFlightEnded();

  MortarSystem* _mortarSystem = nullptr;
  HeroesSystem* _heroesSystem = nullptr;
  MortarHitProjectionSpawner* _mortarHitProjectionSpawner = nullptr;
  MortarShot _shot;
  glm::vec3 _targetPosition{0.0f};
  Sequence _mortarSequence;
  Sequence _rotateSequence;
};

}  // namespace burrow
