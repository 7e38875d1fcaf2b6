#pragma once
// The worm's underground attack where it surfaces: a pit grows to the worm's special range, a mouth
// opens in it and a head chews; every enemy that touches the pit is dragged towards the mouth. When
// the pit has waited its delay it explodes: each capture takes the worm's special damage (an enemy
// caught twice, twice), everyone is put back on the ground, the pit shrinks away and the worm pops
// back out.
//
// Catching ends when the explosion starts: an enemy reaching the pit while it shrinks is left alone.
// A caught enemy that dies before the explosion (the tentacle got it) is let go at once and put back
// on the ground, so its pooled controller never waits disconnected; a capture whose controller now
// serves another enemy is skipped.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/collision/sphere_collider.hpp"
#include "engine/curves/animation_curve.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tween.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/worm/i_underground_attack.hpp"

namespace burrow {

class EnemyController;
class IEnemyModel;
class UndergroundAttackSystem;

class UndergroundAttack final : public BaseGameEntityController, public IUndergroundAttack {
 public:
  // Scene values (seconds for durations).
  Ref<Transform> _groundHole;
  float _groundHoleGrowthDuration = 0.6f;
  AnimationCurve _growthAnimationCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  Ref<Transform> _mouthHole;
  float _mouthHoleEndSize = 1.5f;
  float _mouthHoleGrowthDelay = 0.3f;
  float _mouthGrowthDuration = 0.4f;
  AnimationCurve _mouthHoleGrowthAnimationCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  Ref<Transform> _headTransform;
  float _chewInterval = 0.35f;
  Ref<SphereCollider> _collider;
  float _vanishDuration = 0.4f;
  float _vanishDelay = 1.5f;
  float _minPullEnemiesDuration = 0.4f;
  float _maxPullEnemiesDuration = 0.9f;
  Ref<Transform> _mouthEnemyTarget;
  std::string _explosionTemplate;
  std::string _beamTemplate;

  void Setup(IHeroModel& heroModel) override { _heroModel = &heroModel; }
  void StartGrowing(std::function<void()> onVanished) override;
  // Deals the damage, lets everyone go, explodes and shrinks away. Runs once.
  void Vanish();

  bool IsCatching() const { return _catching; }
  bool HasVanished() const { return _vanished; }
  // Captures waiting for the explosion, in order of capture.
  size_t CaughtCount() const { return _enemyControllers.size(); }

 protected:
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDestroyImplementation() override;

 private:
  // One capture: the controller and the enemy it served when caught (pooled controllers are reused).
  struct Capture {
    Ref<EnemyController> controller;
    IEnemyModel* model = nullptr;
    Tween pull;
  };

  void ApplyInitialLook();
  void Catch(EnemyController& enemy);
  void Chew();
  void OnCaughtModelChanged(const IEnemyModel& model);
  void StopChewing();

  IHeroModel* _heroModel = nullptr;
  UndergroundAttackSystem* _system = nullptr;
  std::function<void()> _onVanished;
  std::vector<Capture> _enemyControllers;
  ScheduleHandle _vanishWait;
  ScheduleHandle _chewWait;
  Tween _headTween;
  bool _catching = false;
  bool _vanished = false;
};

}  // namespace burrow
