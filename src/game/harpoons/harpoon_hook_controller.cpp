/*
 * Plays one hook's attack on one enemy from the time passed since SetTarget. Tick returns while
 * the hook waits, then samples the rope towards the enemy's current position, puts the head at its
 * end and, once the flight is over, calls Pull and Hit each frame. SetTarget and ClearTarget reset
 * that state. Init must come first: it supplies the model, without which Tick does nothing, and
 * sizes the samples Tick fills.
 */
#include "game/harpoons/harpoon_hook_controller.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/harpoons/harpoon_rope.hpp"
#include "game/harpoons/i_harpoon_model.hpp"

namespace burrow {

HarpoonHookController& HarpoonHookController::Init(HarpoonController* parent, IHarpoonModel& model) {
  _parent = parent;
  _model = &model;
  _numberOfSamples = std::max(_numberOfSamples, MIN_SAMPLES);
  _lineSamples.assign(static_cast<size_t>(_numberOfSamples), transform().position());
  if (LineRenderer* rope = _ropeRenderer.Get()) {
    rope->setUseWorldSpace(true);
    rope->setPositionCount(_numberOfSamples);
  }
  // _visible starts true, so this first call really disables the renderers instead of returning
  // early.
  SetVisible(false);
  return *this;
}

void HarpoonHookController::SetTarget(EnemyController& target) {
  const Engine* engine = Engine::Current();
  SetTarget(target, engine != nullptr ? engine->time().time() : 0.0);
}

void HarpoonHookController::SetTarget(EnemyController& target, double now) {
  // Starting over on the same enemy would replay the wait and the flight.
  if (_hasTarget && _target.Get() == &target) return;
  _hasTarget = true;
  _target = Ref<EnemyController>(&target);
  // Zero makes the first hit due as soon as the rope has struck, since Hit subtracts the frame
  // time before testing.
  _tickTimeRemaining = 0.0f;
  _launchTime = now;
  _attached = false;
  // A hook re-aimed goes back to waiting, unseen, before its new rope flies.
  SetVisible(false);
}

void HarpoonHookController::ClearTarget() {
  _hasTarget = false;
  _target = {};
  _attached = false;
  SetVisible(false);
}

void HarpoonHookController::SetVisible(bool visible) {
  if (visible == _visible) return;
  _visible = visible;
  if (LineRenderer* rope = _ropeRenderer.Get()) rope->setEnabled(visible);
  for (const Ref<Renderer>& renderer : _hookRenderers) {
    if (Renderer* hook = renderer.Get()) hook->setEnabled(visible);
  }
}

// Picks two height profiles and the blend between them. With the default start and duration of
// 0.15, t = 0.075 is halfway from wind-up to launch and t = 0.225 halfway from launch to impact. A
// zero start or duration gives 1 instead of a division by zero.
float HarpoonHookController::ShapeBlend(float t, const AnimationCurve*& from,
                                        const AnimationCurve*& to) const {
  if (t <= _impactCurveLerpStartTime) {
    from = &_windupYCurve;
    to = &_launchYCurve;
    return _impactCurveLerpStartTime > 0.0f ? std::clamp(t / _impactCurveLerpStartTime, 0.0f, 1.0f) : 1.0f;
  }
  from = &_launchYCurve;
  to = &_impactYCurve;
  const float since = t - _impactCurveLerpStartTime;
  return _impactCurveLerpDuration > 0.0f ? std::clamp(since / _impactCurveLerpDuration, 0.0f, 1.0f) : 1.0f;
}

void HarpoonHookController::Tick(const glm::vec3& source, double time, float deltaTime) {
  EnemyController* target = Target();
  if (target == nullptr || _model == nullptr) return;
  // Subtracted as doubles before narrowing, so a long game time costs no precision. With a target
  // set at 10.0 and a wait of 0.2, t is 0.15 at 10.35, half of a 0.3 flight.
  const float t = static_cast<float>(time - _launchTime) - _timeBeforeLaunch;
  if (t < 0.0f) return;
  SetVisible(true);

  const float flight = std::max(_timeFromLaunchToImpact, 0.0f);
  const float progress = flight > 0.0f ? std::clamp(t / flight, 0.0f, 1.0f) : 1.0f;
  const float reach = HarpoonRope::Evaluate(_launchXCurve, progress);
  const AnimationCurve* from = nullptr;
  const AnimationCurve* to = nullptr;
  const float blend = ShapeBlend(t, from, to);
  const glm::vec3 aim = target->TargetPoint().position();
  HarpoonRope::Sample(source, aim, reach, *from, *to, blend, _lineSamples);

  Transform& head = transform();
  head.setPosition(_lineSamples.back());
  const glm::vec3 course = aim - source;
  if (glm::dot(course, course) > MIN_PULL_DISTANCE * MIN_PULL_DISTANCE)
    head.setRotation(Quaternion::LookRotation(course, Vector3::Up));
  if (LineRenderer* rope = _ropeRenderer.Get()) rope->SetPositions(_lineSamples);

  if (t < flight) return;
  _attached = true;
  if (_model->PullVelocity() > 0.0f) Pull(*target, source, deltaTime);
  if (_model->Damage() > 0.0f) Hit(*target, deltaTime);
}

void HarpoonHookController::Pull(EnemyController& target, const glm::vec3& source, float deltaTime) {
  glm::vec3 toSource = source - target.transform().position();
  // Only the horizontal part counts, so the step has no height.
  toSource.y = 0.0f;
  const float distance = glm::length(toSource);
  const glm::vec3 direction = distance > MIN_PULL_DISTANCE ? toSource / distance : glm::vec3(0.0f);
  const glm::vec3 step = direction * _model->PullVelocity() * deltaTime;
  // The last step lands the enemy under the launcher instead of carrying it past.
  target.Nudge(distance < glm::length(step) ? toSource : step);
}

void HarpoonHookController::Hit(EnemyController& target, float deltaTime) {
  IEnemyModel* enemy = target.Model();
  if (enemy == nullptr) return;
  const float damage = _model->Damage();
  const float frequency = _model->DamageFrequency();
  _tickTimeRemaining -= deltaTime;
  // A long frame catches up. At 10 hits per second a frame of 0.25 takes the timer from 0 to
  // -0.25; three hits bring it to 0.05, which carries into the next frame.
  while (_tickTimeRemaining < 0.0f) {
    // The model ignores hits once dead; the tally counts only what landed.
    if (enemy->Dead()) return;
    enemy->Damage(damage, DamageSource::Harpoon);
    _model->RecordHit(enemy->Dead());
    // No rate: one hit for the whole hold.
    if (frequency <= 0.0f) {
      // Infinity survives later subtractions, so no more hits come until SetTarget puts the timer
      // back to zero.
      _tickTimeRemaining = std::numeric_limits<float>::infinity();
      return;
    }
    _tickTimeRemaining += 1.0f / frequency;
  }
}

}  // namespace burrow
