#pragma once
// The worm's head: it looks about on its own (a small random turn every second) and, on the bite of
// the ram animation, snaps to one side, lunges and swells, then settles back.

#include <glm/vec2.hpp>

#include "engine/animation/animation_event.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tween.hpp"

namespace burrow {

class WormController;

class WormHeadController final : public Behaviour, public AnimationEventReceiver {
 public:
  static constexpr float IDLE_INTERVAL = 1.0f;
  // The ram animation's event at the moment of the bite.
  static constexpr const char* BITE_EVENT = "AttackAnimationEvent";

  // Scene data, in declaration order. Without a head set, this object's transform.
  glm::vec2 _rotateRange{-35.0f, 35.0f};
  glm::vec2 _rotateRangeIdle{-12.0f, 12.0f};
  float _rotateDuration = 0.12f;
  float _rotateDurationIdle = 0.8f;
  float _forwardMovement = 0.4f;
  float _scaleValue = 0.25f;
  Ref<WormController> _wormController;
  Ref<Transform> _head;

  bool OnAnimationEvent(const AnimationEvent& event) override;
  void Bite();

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Transform& Head();
  void ScheduleIdleTurn();
  void IdleTurn();

  ScheduleHandle _idle;
  Tween _idleTurn;
  Sequence _bite;
};

}  // namespace burrow
