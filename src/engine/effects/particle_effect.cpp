/*
 * Moves, ages and emits sprite particles, and keeps the play, pause and stop states that govern
 * them. Each frame AdvanceFrame hands the step to Simulate, which first moves and removes the
 * particles already alive and then, while the state is Playing, cuts the step into spans at the
 * cycle ends. EmitDuring turns a span into births, and Spawn places each one as if it had been
 * flying since its own moment of birth. _time, _accumulator and _cycleDone carry emission from one
 * step to the next; a fresh start in PlaySelf resets all three.
 */
#include "engine/effects/particle_effect.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"

namespace burrow {
namespace {

// Cycles of a looping effect worked through in one step at most (a long manual Simulate of a very
// short effect); the rest of the step emits nothing.
constexpr int kMaxCyclesPerStep = 1000;

// Negative, infinite and NaN values all become 0; NaN is caught because it fails the comparison.
float NonNegative(float value) {
  return value > 0.0f && std::isfinite(value) ? value : 0.0f;
}

// Depth first, the object itself before its children, as GetComponentsInChildren lists them; walked
// in place rather than gathered, because effects are played from gameplay every few frames and a
// gathered list would be a heap allocation each time. What is done to an effect changes only its own
// playback, never the hierarchy being walked.
template <typename Fn>
void VisitEffects(GameObject& object, bool includeInactive, Fn& fn) {
  // An inactive object ends the walk for its whole subtree, not just for itself.
  if (!includeInactive && !object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    if (auto* effect = dynamic_cast<ParticleEffect*>(component.get())) fn(*effect);
  }
  for (Transform* child : object.transform().children())
    VisitEffects(child->gameObject(), includeInactive, fn);
}

}  // namespace

ParticleEffect::ParticleEffect() : Renderer(RendererKind::Particles) {}

ParticleEffect::ParticleEffect(Settings settings)
    : Renderer(RendererKind::Particles), _settings(std::move(settings)) {}

// Play leaves out inactive objects, while Stop, Pause and Clear pass includeInactive so that they
// reach effects which are not running.
template <typename Fn>
void ParticleEffect::ForEachEffect(bool withChildren, bool includeInactive, Fn fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  VisitEffects(gameObject(), includeInactive, fn);
}

void ParticleEffect::Play(bool withChildren) {
  ForEachEffect(withChildren, false, [](ParticleEffect& effect) { effect.PlaySelf(); });
}

void ParticleEffect::PlaySelf() {
  // An effect that is not live does not run, so it does not start either.
  if (!isActiveAndEnabled()) return;
  // Resuming keeps _time and _accumulator, so the cycle goes on from where it was paused.
  if (_state == State::Paused) {
    _state = State::Playing;
    return;
  }
  // Play does nothing while emission is under way, but once the last cycle has ended it starts a
  // new one, even with old particles still in the air.
  if (_state == State::Playing && !_cycleDone) return;
  _state = State::Playing;
  _time = 0.0f;
  _accumulator = 0.0;
  _cycleDone = false;
}

void ParticleEffect::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEachEffect(withChildren, true, [behavior](ParticleEffect& effect) {
    effect._state = State::Stopped;
    effect._cycleDone = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) effect._particles.clear();
  });
}

void ParticleEffect::Pause(bool withChildren) {
  ForEachEffect(withChildren, true, [](ParticleEffect& effect) {
    // A stopped effect with particles still in flight is paused too, so they freeze; with none
    // left it keeps its state.
    if (effect._state == State::Playing || !effect._particles.empty()) effect._state = State::Paused;
  });
}

void ParticleEffect::Clear(bool withChildren) {
  ForEachEffect(withChildren, true, [](ParticleEffect& effect) { effect._particles.clear(); });
}

void ParticleEffect::Emit(int count) {
  Random& random = Random::Default();
  // Age 0 means born now. Simulate moves particles before it looks for the Playing state, so these
  // also fly and die on a stopped effect.
  for (int i = 0; i < count; ++i) Spawn(0.0f, random);
}

bool ParticleEffect::isPlaying() const {
  return _state == State::Playing || (_state == State::Stopped && !_particles.empty());
}

bool ParticleEffect::isEmitting() const {
  return _state == State::Playing && !_cycleDone;
}

void ParticleEffect::AdvanceFrame(const Time& time) {
  Simulate(_settings.useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

void ParticleEffect::OnJoinWorld() {
  if (_settings.playOnAwake) PlaySelf();
}

void ParticleEffect::OnLeaveWorld() {
  _state = State::Stopped;
  _cycleDone = false;
  _particles.clear();
}

void ParticleEffect::Simulate(float seconds) {
  // Written as a negated comparison so that a NaN step is turned away along with zero and negative
  // ones.
  if (!(seconds > 0.0f) || !std::isfinite(seconds) || _state == State::Paused) return;
  Random& random = Random::Default();
  const float dt = seconds;

  const glm::vec3 gravity = (_settings.simulationSpace == ParticleSimulationSpace::World
                                 ? glm::vec3(0.0f, -kGravity, 0.0f)
                                 : transform().InverseTransformDirection(glm::vec3(0.0f, -kGravity, 0.0f))) *
                            _settings.gravityModifier;
  // Live particles move before new ones are born: Spawn already places a newborn where it is at
  // the end of the step, so moving it here as well would count that time twice.
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return !(p.age < p.lifetime); });

  if (_state != State::Playing) return;
  const float duration = std::max(kMinDuration, NonNegative(_settings.duration));
  float remaining = dt;
  // With a looping cycle of 1 s, _time at 0.8 and a step of 0.5, the first pass emits over 0.2 s
  // with 0.3 remaining and wraps to 0; the second emits over 0.3 s and leaves _time at 0.3.
  for (int cycles = 0; remaining > 0.0f && !_cycleDone && cycles < kMaxCyclesPerStep;) {
    const float left = duration - _time;
    const float span = std::min(remaining, left);
    // The span is not positive when the duration was shortened to below _time during play; nothing
    // is emitted then and the cycle ends at once.
    if (span > 0.0f) {
      remaining -= span;
      EmitDuring(span, remaining, random);
      // Set to the exact duration at the cycle's end, since a rounded sum could fall just short
      // and miss the wrap below.
      _time = span == left ? duration : _time + span;
    }
    if (_time < duration) break;
    if (_settings.loop) {
      _time = 0.0f;
      ++cycles;
    } else {
      _cycleDone = true;
    }
  }
  // The effect counts as playing until its last particle has died.
  if (_cycleDone && _particles.empty()) _state = State::Stopped;
}

void ParticleEffect::EmitDuring(float span, float endOffset, Random& random) {
  // Each particle is born at its own moment of the span and has lived until the end of the step.
  const float spanEnd = _time + span;
  for (const ParticleBurst& burst : _settings.bursts) {
    // The start is included and the end is not, so a burst on the border of two spans fires once,
    // and one set at or after the cycle's duration does not fire.
    if (!(burst.time >= _time && burst.time < spanEnd)) continue;
    for (int i = 0; i < burst.count; ++i) Spawn(spanEnd - burst.time + endOffset, random);
  }
  const double rate = NonNegative(_settings.rateOverTime);
  if (rate <= 0.0) return;
  // With _accumulator 0.25, a rate of 10 and a span of 0.2 s the total is 2.25: two births, at
  // 0.075 s and 0.175 s into the span, and 0.25 carried over.
  const double total = _accumulator + rate * span;
  const int64_t births = static_cast<int64_t>(std::floor(total));
  // No more than the effect can hold: the earliest would be pushed out anyway.
  const int64_t first = std::max<int64_t>(1, births - std::max(0, _settings.maxParticles) + 1);
  // For 50 births and a maximum of 10 this runs from 41 to 50. Spawn refuses newcomers once the
  // effect is full, so starting at 1 would keep the oldest ones instead.
  for (int64_t k = first; k <= births; ++k) {
    const double bornAt = (static_cast<double>(k) - _accumulator) / rate;
    Spawn(static_cast<float>(span - bornAt) + endOffset, random);
  }
  _accumulator = total - static_cast<double>(births);
}

void ParticleEffect::Spawn(float age, Random& random) {
  if (particleCount() >= _settings.maxParticles) return;
  const float lifetime = NonNegative(_settings.startLifetime);
  // In a long step a particle may have lived out its time before the step ends; it is never added.
  if (!(age < lifetime)) return;
  age = std::max(0.0f, age);

  const glm::vec3 direction = random.OnUnitSphere();
  // Uniform over the sphere's volume.
  const float distance = NonNegative(_settings.shapeRadius) * std::cbrt(random.Value01());
  glm::vec3 position = direction * distance;
  glm::vec3 velocity = direction * _settings.startSpeed;
  glm::vec3 gravity{0.0f, -kGravity, 0.0f};
  if (_settings.simulationSpace == ParticleSimulationSpace::World) {
    position = transform().TransformPoint(position);
    velocity = transform().TransformDirection(velocity);
  } else {
    gravity = transform().InverseTransformDirection(gravity);
  }
  gravity *= _settings.gravityModifier;

  Particle particle;
  // Motion under constant gravity solved directly for the given age, so a birth early in a long
  // step needs no smaller steps.
  particle.position = position + velocity * age + gravity * (0.5f * age * age);
  particle.velocity = velocity + gravity * age;
  particle.size = NonNegative(_settings.startSize);
  particle.color = _settings.startColor;
  particle.age = age;
  particle.lifetime = lifetime;
  _particles.push_back(particle);
}

glm::vec3 ParticleEffect::WorldPosition(const Particle& particle) const {
  return _settings.simulationSpace == ParticleSimulationSpace::World
             ? particle.position
             : transform().TransformPoint(particle.position);
}

int ParticleEffect::GetParticles(std::vector<Particle>& out) const {
  out.clear();
  out.reserve(_particles.size());
  const bool local = _settings.simulationSpace == ParticleSimulationSpace::Local;
  // Taken by value, so the conversion to world space leaves the stored particle alone.
  for (Particle p : _particles) {
    if (local) {
      p.position = transform().TransformPoint(p.position);
      p.velocity = transform().TransformDirection(p.velocity);
    }
    out.push_back(p);
  }
  return static_cast<int>(out.size());
}

Bounds ParticleEffect::bounds() const {
  // Without this the infinite starting corners below would go into the box.
  if (_particles.empty()) return Bounds{transform().position(), glm::vec3(0.0f)};
  glm::vec3 low(HUGE_VALF);
  glm::vec3 high(-HUGE_VALF);
  for (const Particle& p : _particles) {
    const glm::vec3 half(p.size * 0.5f);
    low = glm::min(low, p.position - half);
    high = glm::max(high, p.position + half);
  }
  const Bounds box = Bounds::FromMinMax(low, high);
  // Local particles: one transform of their box instead of one per particle.
  if (_settings.simulationSpace == ParticleSimulationSpace::World) return box;
  return TransformBounds(objectToWorldMatrix(), box.center, box.extents);
}

}  // namespace burrow
