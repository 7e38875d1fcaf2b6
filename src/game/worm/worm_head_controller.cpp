/*
 * Moves the head in two ways that must not overlap: a timer that keeps starting small idle turns,
 * and a bite sequence set off by an animation event. Bite cancels the timer and kills the running
 * turn before it takes over, and its completion starts the timer again.
 */
#include "game/worm/worm_head_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/worm/worm_controller.hpp"

namespace burrow {

Transform& WormHeadController::Head() {
  if (Transform* head = _head.Get()) return *head;
  return transform();
}

bool WormHeadController::OnAnimationEvent(const AnimationEvent& event) {
  if (event.functionName != BITE_EVENT) return false;
  Bite();
  return true;
}

void WormHeadController::Start() {
  ScheduleIdleTurn();
}

void WormHeadController::ScheduleIdleTurn() {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  Scheduler& scheduler = Scheduler::Get(*engine);
  // Cancelling the pending wait keeps a single chain of idle turns, however often this is called.
  scheduler.Cancel(_idle);
  _idle = scheduler.WaitForSeconds(IDLE_INTERVAL, [self = Ref<WormHeadController>(this)] {
    if (!self) return;
    self->IdleTurn();
    self->ScheduleIdleTurn();
  });
}

void WormHeadController::IdleTurn() {
  Transform& head = Head();
  const glm::vec3 euler = Quaternion::EulerAngles(head.localRotation());
  const float yaw = Random::Default().Range(_rotateRangeIdle.x, _rotateRangeIdle.y);
  _idleTurn.Kill();
  // The yaw is an absolute angle within the idle range, not an addition to the current one, so
  // repeated turns do not drift. Pitch and roll keep their present values.
  _idleTurn = DOLocalRotate(head, glm::vec3(euler.x, yaw, euler.z), _rotateDurationIdle);
}

void WormHeadController::Bite() {
  // Comes before the early return, so the worm gets its bite even when the head cannot be
  // animated.
  if (WormController* worm = _wormController.Get()) worm->AttackAnimationEvent();
  Engine* engine = Engine::Current();
  Tweens* tweens = Tweens::Current();
  if (engine == nullptr || tweens == nullptr) return;
  Scheduler::Get(*engine).Cancel(_idle);
  _idleTurn.Kill();
  _bite.Kill();
  Transform& head = Head();
  const glm::vec3 euler = Quaternion::EulerAngles(head.localRotation());
  const float yaw = Random::Default().Range(_rotateRange.x, _rotateRange.y);
  // Turn, lunge and swelling share the first 0.12 s by default, and the pull back to z 0 takes
  // another 0.12 s. The yaw is not turned back here; the next idle turn does that.
  _bite = tweens->CreateSequence()
              .Append(DOLocalRotate(head, glm::vec3(euler.x, yaw, euler.z), _rotateDuration))
              .Join(DOLocalMoveZ(head, _forwardMovement, _rotateDuration))
              .Join(DOPunchScale(head, glm::vec3(_scaleValue), _rotateDuration, 10, 1.0f))
              .Append(DOLocalMoveZ(head, 0.0f, _rotateDuration))
              .OnComplete([self = Ref<WormHeadController>(this)] {
                if (!self) return;
                self->Head().setLocalScale(glm::vec3(1.0f));
                self->ScheduleIdleTurn();
              })
              .SetTarget(gameObject());
}

void WormHeadController::OnDisable() {
  if (Engine* engine = Engine::Current()) Scheduler::Get(*engine).Cancel(_idle);
}

void WormHeadController::OnDestroy() {
  _idleTurn.Kill();
  _bite.Kill();
}

}  // namespace burrow
