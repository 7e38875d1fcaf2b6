/*
 * Runs a pit that opens, swallows enemies and blows up. StartGrowing widens the trigger and the
 * hole together; enemies entering the trigger are pulled to the mouth and listed in
 * _enemyControllers. Once growth and a further delay are over, Vanish damages those still held,
 * gives them back their agents, plays the effects and shrinks the object away. _catching limits
 * when enemies are taken, and _vanished makes the ending happen once. Delayed callbacks check a
 * reference to the actor before touching it.
 */
#include "game/underground_attack/underground_attack.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/i_enemy_model.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/i_hero_model.hpp"
#include "game/underground_attack/one_shot_effect.hpp"
#include "game/underground_attack/underground_attack_system.hpp"

namespace burrow {
namespace {

// Room for a full pit without growing the list in the middle of an attack.
constexpr size_t EXPECTED_CAPTURES = 128;
// Seconds a chew takes to turn the head.
constexpr float CHEW_TURN_DURATION = 0.2f;

}  // namespace

void UndergroundAttack::Awake() {
  _enemyControllers.reserve(EXPECTED_CAPTURES);
  ApplyInitialLook();
}

// Closes both holes by zeroing x and z; y stays 1 so that the growth tweens only have to widen
// them. The head is hidden until the first chew.
void UndergroundAttack::ApplyInitialLook() {
  const glm::vec3 flat(0.0f, 1.0f, 0.0f);
  if (Transform* mouth = _mouthHole.Get()) mouth->setLocalScale(flat);
  if (Transform* ground = _groundHole.Get()) ground->setLocalScale(flat);
  if (SphereCollider* collider = _collider.Get()) collider->setRadius(0.0f);
  if (Transform* head = _headTransform.Get()) head->gameObject().SetActive(false);
}

// The callback is stored first, so it is still called if the attack has to end at once.
void UndergroundAttack::StartGrowing(std::function<void()> onVanished) {
  _onVanished = std::move(onVanished);
  if (Context* context = GetContext()) _system = context->FindInstanceByType<UndergroundAttackSystem>();
  if (_system != nullptr) _system->CountAttack();
  // Growth always starts from the initial look, whenever the actor's own start comes.
  ApplyInitialLook();
  _catching = true;
  // Without a hero model, or with a negative range, the pit stays at size 0 but still goes through
  // its whole timeline.
  const float range = _heroModel != nullptr ? std::max(0.0f, _heroModel->SpecialRange()) : 0.0f;
  Engine* engine = Engine::Current();
  Tweens* tweens = Tweens::Current();
  // Nothing could animate or time the attack, so it goes straight to its end.
  if (engine == nullptr || tweens == nullptr) {
    Vanish();
    return;
  }
  if (SphereCollider* collider = _collider.Get()) {
    Ref<SphereCollider> kept(collider);
    // Shares the range, duration and curve of the ground hole's scale, so the catching area keeps
    // pace with the visible hole: for a range of 4, the radius goes from 0 to 4 while the scale
    // goes to (4, 1, 4).
    tweens
        ->To<float>([kept] { return kept ? kept.Get()->radius() : 0.0f; },
                    [kept](float radius) {
                      if (SphereCollider* c = kept.Get()) c->setRadius(radius);
                    },
                    range, _groundHoleGrowthDuration)
        .SetEase(_growthAnimationCurve)
        .SetTarget(gameObject());
  }
  Ref<UndergroundAttack> self(this);
  auto waitThenVanish = [self, this] {
    // The reference is tested before any member is read, since the actor may be gone by then.
    if (!self || _vanished) return;
    Engine* current = Engine::Current();
    if (current == nullptr) return;
    // The delay counts from the end of growth: 1 second of growth and a delay of 2 end the attack
    // 3 seconds after it started.
    _vanishWait = Scheduler::Get(*current).WaitForSeconds(_vanishDelay, [self, this] {
      if (self) Vanish();
    });
  };
  if (Transform* ground = _groundHole.Get()) {
    DOScale(*ground, glm::vec3(range, 1.0f, range), _groundHoleGrowthDuration)
        .SetEase(_growthAnimationCurve)
        .SetTarget(gameObject())
        .OnComplete(waitThenVanish);
  } else {
    // With no hole to scale, a plain wait of the same length keeps the timeline unchanged.
    Scheduler::Get(*engine).WaitForSeconds(_groundHoleGrowthDuration, waitThenVanish);
  }
  if (Transform* mouth = _mouthHole.Get()) {
    DOScale(*mouth, glm::vec3(_mouthHoleEndSize, 1.0f, _mouthHoleEndSize), _mouthGrowthDuration)
        .SetEase(_mouthHoleGrowthAnimationCurve)
        .SetDelay(_mouthHoleGrowthDelay)
        .SetTarget(gameObject());
  }
  // Uses the mouth's growth delay, so the head appears as the mouth starts to open.
  _chewWait = Scheduler::Get(*engine).WaitForSeconds(_mouthHoleGrowthDelay, [self, this] {
    if (self) Chew();
  });
}

// Turns the head to a random heading and schedules the next chew itself. The chain ends when the
// pit vanishes, the head is missing or StopChewing cancels the wait.
void UndergroundAttack::Chew() {
  if (_vanished) return;
  Transform* head = _headTransform.Get();
  Engine* engine = Engine::Current();
  if (head == nullptr || engine == nullptr) return;
  head->gameObject().SetActive(true);
  // Stops at 359 because 360 would be the same heading as 0.
  const float yaw = static_cast<float>(Random::Default().RangeInclusive(0, 359));
  // An interval shorter than the turn would otherwise leave two tweens rotating the head at once.
  _headTween.Kill();
  _headTween = DOLocalRotate(*head, glm::vec3(0.0f, yaw, 0.0f), CHEW_TURN_DURATION).SetTarget(gameObject());
  _chewWait =
      Scheduler::Get(*engine).WaitForSeconds(_chewInterval, [self = Ref<UndergroundAttack>(this), this] {
        if (self) Chew();
      });
}

void UndergroundAttack::OnTriggerEnter(Collider& other) {
  // Closed before StartGrowing and after Vanish, so a late contact cannot add to the list.
  if (!_catching) return;
  if (auto* enemy = other.GetComponent<EnemyController>()) Catch(*enemy);
}

void UndergroundAttack::Catch(EnemyController& enemy) {
  IEnemyModel* model = enemy.Model();
  if (model == nullptr || model->Dead()) return;
  Transform* target = _mouthEnemyTarget.Get();
  const glm::vec3 mouth = target != nullptr ? target->position() : transform().position();
  // Drawn for each enemy, so enemies caught together do not all arrive together.
  const float duration = Random::Default().Range(_minPullEnemiesDuration, _maxPullEnemiesDuration);
  // The model is kept beside the controller because controllers are pooled: a different model
  // later means the controller now serves another enemy.
  Capture capture{Ref<EnemyController>(&enemy), model, Tween()};
  Tween pull = enemy.MoveTo(mouth, duration);
  // An enemy without a pull tween is still recorded below and takes the final damage.
  if (pull) {
    // Arrived in the mouth: the enemy flinches as if its health were gone.
    pull.OnComplete([controller = capture.controller, model] {
      EnemyController* arrived = controller.Get();
      if (arrived == nullptr || arrived->Model() != model) return;
      if (EnemyVisualController* visual = arrived->VisualController()) visual->OnHealthChanged(0.0f);
    });
  }
  capture.pull = pull;
  _enemyControllers.push_back(std::move(capture));
  // Watches for a death during the pull; Vanish drops these observations before dealing its own
  // damage.
  Observe(static_cast<IObservable<IEnemyModel>&>(*model),
          Callback<void(const IEnemyModel&)>::Bind<&UndergroundAttack::OnCaughtModelChanged>(this));
  if (_system != nullptr) _system->CountCaught();
}

void UndergroundAttack::OnCaughtModelChanged(const IEnemyModel& changed) {
  IEnemyModel& model = const_cast<IEnemyModel&>(changed);
  // Called for any change of a caught model, and only death matters here.
  if (!model.Dead()) return;
  // Killed on its way to the mouth: back on the ground before its controller goes to the pool.
  for (Capture& capture : _enemyControllers) {
    if (capture.model != &model) continue;
    capture.pull.Kill();
    // A null model retires the entry, so Vanish and OnDestroyImplementation pass over it.
    capture.model = nullptr;
    EnemyController* controller = capture.controller.Get();
    // The agent is reconnected only if the controller still serves this model and nothing else has
    // reconnected it.
    if (controller != nullptr && controller->Model() == &model && controller->IsDisconnected())
      controller->ConnectAgent();
  }
}

// Ends the attack once, however it is reached. Catching stops and the observations go before any
// damage is dealt, so the capture list stays unchanged while it is walked.
void UndergroundAttack::Vanish() {
  if (_vanished) return;
  _vanished = true;
  _catching = false;
  Engine* engine = Engine::Current();
  if (engine != nullptr) Scheduler::Get(*engine).Cancel(_vanishWait);
  // Deaths dealt below are this attack's own: nothing is let go early any more.
  CleanupBindings();
  const float damage = _heroModel != nullptr ? _heroModel->SpecialDamage() : 0.0f;
  for (Capture& capture : _enemyControllers) {
    EnemyController* controller = capture.controller.Get();
    IEnemyModel* model = capture.model;
    // Skips enemies that died on the way, are gone or whose controller has been reused.
    if (controller == nullptr || model == nullptr || controller->Model() != model) continue;
    // The pull must stop before the agent is connected again, or both would move the enemy.
    capture.pull.Kill();
    // Read before the damage, so only a death caused by this hit counts as a kill.
    const bool wasDead = model->Dead();
    model->Damage(damage, DamageSource::UndergroundAttack);
    if (!wasDead && model->Dead() && _system != nullptr) _system->CountKill();
    controller->ConnectAgent();
  }
  _enemyControllers.clear();

  const glm::vec3 position = transform().position();
  PlayOneShotEffect(_explosionTemplate, position);
  PlayOneShotEffect(_beamTemplate, position);

  Ref<UndergroundAttack> self(this);
  auto destroy = [self, this] {
    if (!self) return;
    // The head may go on turning through the shrink; its tween and timer are stopped just before
    // the object goes.
    StopChewing();
    gameObject().scene().Destroy(gameObject());
  };
  if (Tweens::Current() != nullptr) {
    DOScale(transform(), glm::vec3(0.0f), _vanishDuration).SetTarget(gameObject()).OnComplete(destroy);
  } else {
    destroy();
  }
  // With tweens running, this fires as the shrink begins, not when the object is gone. The
  // callback is moved out first, so the member is already empty while it runs.
  if (_onVanished) {
    auto action = std::move(_onVanished);
    _onVanished = nullptr;
    action();
  }
}

void UndergroundAttack::StopChewing() {
  _headTween.Kill();
  // Killing the tween alone would leave the timer to start another chew.
  if (Engine* engine = Engine::Current()) Scheduler::Get(*engine).Cancel(_chewWait);
}

// After a normal Vanish the list is already empty and the loop does nothing. Otherwise the held
// enemies are released without damage, effects or the vanished callback.
void UndergroundAttack::OnDestroyImplementation() {
  StopChewing();
  if (Engine* engine = Engine::Current()) Scheduler::Get(*engine).Cancel(_vanishWait);
  // Gone before its explosion (a reset of the worm): nobody stays frozen in mid-pull.
  for (Capture& capture : _enemyControllers) {
    EnemyController* controller = capture.controller.Get();
    if (controller == nullptr || capture.model == nullptr || controller->Model() != capture.model) continue;
    capture.pull.Kill();
    controller->ConnectAgent();
  }
  _enemyControllers.clear();
}

}  // namespace burrow
