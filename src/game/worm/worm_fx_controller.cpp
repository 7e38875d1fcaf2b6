/*
 * Turns the worm's state changes and the player's input into dust, ribbon, glow and body ripple.
 * StartUp has to come first: it stores the worm and the manager, subscribes to both and lists the
 * body's segments. After that OnInput switches the trail on and off, while OnStateChanged decides
 * which trail is meant. The two share _moving and _underground, and ActiveTrail picks the effect
 * from the latter. Glow and ripple are separate tweens started by direct calls.
 */
#include "game/worm/worm_fx_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/worm/worm_controller.hpp"

namespace burrow {

void WormFxController::StartUp(WormController& worm, PlayerManager& manager) {
  // Drops the earlier subscriptions first, so a repeated StartUp does not handle each event twice.
  CleanupBindings();
  _worm = Ref<WormController>(&worm);
  _playerManager = Ref<PlayerManager>(&manager);
  Observe(manager.InputUpdate(),
          Callback<void(const PlayerInputEvent&)>::Bind<&WormFxController::OnInput>(this));
  Observe(worm.CurrentState(),
          Callback<void(const WormState&)>::Bind<&WormFxController::OnStateChanged>(this));
  if (MeshRenderer* glow = _glowRenderer.Get()) glow->material().SetFloat(GLOW_VALUE, 0.0f);
  RebuildSegments();
}

ParticleEffect* WormFxController::ActiveTrail() const {
  return _underground ? _undergroundTrail.Get() : _surfaceTrail.Get();
}

void WormFxController::OnInput(const PlayerInputEvent& input) {
  WormController* worm = _worm.Get();
  const PlayerManager* manager = _playerManager.Get();
  if (worm == nullptr || manager == nullptr) return;
  const WormState state = worm->CurrentState().Value();
  // A stick held through the attack or the pop-back must not restart the trail that OnStateChanged
  // has just stopped.
  if (state == WormState::Attacking || state == WormState::AttackCoolDown) return;
  const bool moving = input.isValidInput && manager->IsMounted();
  // Acts on a change alone, so a held stick does not call Play again with every event.
  if (moving == _moving) return;
  if (moving) {
    StartSurfaceMovement();
  } else {
    StopSurfaceMovement();
  }
}

void WormFxController::StartSurfaceMovement() {
  _moving = true;
  if (ParticleEffect* trail = ActiveTrail()) trail->Play();
}

void WormFxController::StopSurfaceMovement() {
  _moving = false;
  // Stops both effects, not just the active one, so a change of _underground cannot leave the
  // other running.
  if (ParticleEffect* surface = _surfaceTrail.Get()) surface->Stop();
  if (ParticleEffect* underground = _undergroundTrail.Get()) underground->Stop();
}

void WormFxController::StopSurfaceMovementNextFrame() {
  Engine* engine = Engine::Current();
  if (engine == nullptr) {
    StopSurfaceMovement();
    return;
  }
  Scheduler::Get(*engine).NextFrame([self = Ref<WormFxController>(this)] {
    if (self) self->StopSurfaceMovement();
  });
}

void WormFxController::OnStateChanged(const WormState& state) {
  // Has to be read before the stop below clears _moving. A worm that dives while steered thus
  // swaps the surface trail for the underground one at once, without waiting for new input.
  const bool wasMoving = _moving;
  StopSurfaceMovement();
  TrailRenderer* ribbon = _trailRenderer.Get();
  switch (state) {
    case WormState::Attacking:
      // The attack leaves _underground and the ribbon as they were; the pop-back changes them.
      return;
    case WormState::Underground:
      _underground = true;
      if (ribbon != nullptr) ribbon->setEmitting(true);
      break;
    case WormState::AttackCoolDown:
      _underground = false;
      if (ribbon != nullptr) ribbon->setEmitting(false);
      break;
    case WormState::AboveGround:
      _underground = false;
      if (ribbon != nullptr) ribbon->setEmitting(true);
      break;
  }
  // The finished trail's ribbon starts over behind the worm.
  if (ribbon != nullptr) ribbon->Clear();
  if (wasMoving && state != WormState::AttackCoolDown) StartSurfaceMovement();
}

void WormFxController::PlayGlowPulse() {
  MeshRenderer* renderer = _glowRenderer.Get();
  Tweens* tweens = Tweens::Current();
  if (renderer == nullptr || tweens == nullptr) return;
  // Two pulses at once would both write the same material value.
  _glow.Kill();
  const Ref<MeshRenderer> target(renderer);
  auto set = [target](float value) {
    if (target) target->material().SetFloat(GLOW_VALUE, value);
  };
  _glow = tweens->CreateSequence()
              .Append(tweens->Virtual(0.0f, _glowTarget, _glowDuration, set))
              .Append(tweens->Virtual(_glowTarget, 0.0f, _glowDuration, set))
              .SetTarget(gameObject());
}

void WormFxController::RebuildSegments() {
  _segments.clear();
  const WormController* worm = _worm.Get();
  const IWormBody* body = worm != nullptr ? worm->Body() : nullptr;
  if (body == nullptr) return;
  for (int32_t i = 0; i < body->SegmentsCount(); ++i) _segments.emplace_back(body->SegmentTransform(i));
}

void WormFxController::OnBodySegmentsModified() {
  RebuildSegments();
}

void WormFxController::PlayChompRipple() {
  Tweens* tweens = Tweens::Current();
  if (tweens == nullptr || _chomp.IsActive() || _segments.empty()) return;
  Sequence ripple = tweens->CreateSequence().SetTarget(gameObject());
  for (size_t i = 0; i < _segments.size(); ++i) {
    Transform* segment = _segments[i].Get();
    if (segment == nullptr) continue;
    // The start time grows with the index, so the swelling runs along the body: by default segment
    // 5 starts at 0.2 s and ends at 0.5 s. A lost segment is skipped but keeps its time slot.
    ripple.Insert(static_cast<float>(i) * _chompDelayStep,
                  DOPunchScale(*segment, segment->localScale() * _chompSizeFactor, _chompDuration));
  }
  // Puts the segments back to scale one, which is taken as their resting size. The callback holds
  // a plain this, so OnDestroyImplementation has to kill the sequence.
  _chomp = ripple.OnComplete([this] {
    for (const Ref<Transform>& segment : _segments) {
      if (Transform* t = segment.Get()) t->setLocalScale(glm::vec3(1.0f));
    }
  });
}

void WormFxController::OnDestroyImplementation() {
  _glow.Kill();
  _chomp.Kill();
}

}  // namespace burrow
