/*
 * Builds tweens from getter and setter callbacks and plays them once a frame through a single
 * store. The value builders reject empty callbacks with a logged error and an empty handle, turn
 * the duration into a number that is never negative, and give the store a plugin that does the
 * interpolation. Punches and shakes are worked out in full beforehand, as a list of offsets from
 * the start value plus a list of time shares. Both lists have one entry per leg, and the last
 * offset stays zero so the value comes home. Updating, killing and dropping tweens all go to the
 * same store.
 */
#include "engine/tween/tweens.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/random/random.hpp"
#include "engine/tween/tween_store.hpp"

namespace burrow {
namespace {

constexpr float kDeg2Rad = 3.14159265358979323846f / 180.0f;

// The zero-length test keeps the division below from producing NaN for a zero vector; a shorter
// vector comes back unchanged.
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) {
  const float length = glm::length(v);
  if (length <= maxLength || length <= 0.0f) return v;
  return v * (maxLength / length);
}

// A direction in the XY plane, `degrees` from +X.
glm::vec3 FromAngle(float degrees, float magnitude) {
  const float radians = degrees * kDeg2Rad;
  return {magnitude * std::cos(radians), magnitude * std::sin(radians), 0.0f};
}

// How many legs a punch or shake makes: vibrato per second, never fewer than two (out and home).
int LegCount(int vibrato, float duration) {
  const float legs = static_cast<float>(vibrato) * duration;
  // Written as a negated comparison so that NaN also lands here; a plain `legs < 2` would let it
  // through to the cast.
  if (!(legs >= 2.0f)) return 2;
  // The cap comes before the cast because converting a float too large for int is undefined, and
  // it also bounds the vectors sized by this count.
  return legs > 1.0e6f ? 1000000 : static_cast<int>(legs);
}

// Durations of the legs as fractions summing to 1: growing ones (the moves slow down as they fade),
// or equal ones.
std::vector<float> LegShares(int legs, bool growing) {
  std::vector<float> shares(static_cast<size_t>(legs));
  float sum = 0.0f;
  for (int i = 0; i < legs; ++i) {
    const float share = growing ? static_cast<float>(i + 1) / static_cast<float>(legs) : 1.0f;
    shares[static_cast<size_t>(i)] = share;
    sum += share;
  }
  for (float& share : shares) share /= sum;
  return shares;
}

float SafeDuration(float seconds) {
  // NaN compares false and so becomes 0, just as negative values do.
  return seconds > 0.0f ? seconds : 0.0f;
}

}  // namespace

Tweens::Tweens() : _store(std::make_unique<detail::TweenStore>()), _random(&Random::Default()) {}

// Defined here, where TweenStore is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Tweens::~Tweens() = default;

Tweens& Tweens::Get(Engine& engine) {
  if (auto* existing = engine.GetService<Tweens>()) return *existing;
  // The scheduler first: it orders before us, and adding it later from inside our pass would shift
  // the service list under the running hook.
  Scheduler::Get(engine);
  return engine.AddService<Tweens>();
}

Tweens* Tweens::Current() {
  Engine* engine = Engine::Current();
  // Goes through Get, so the first call on a live engine also adds the service.
  return engine != nullptr ? &Get(*engine) : nullptr;
}

void Tweens::OnAfterUpdate(Engine& engine) {
  const Time& time = engine.time();
  // Both time steps are passed in one call, so scaled and unscaled tweens advance in the same
  // pass.
  _store->Update(time.deltaTime(), time.unscaledDeltaTime());
}

void Tweens::OnQuit(Engine&) {
  _store->DropAll();
}

// The body is visible only here, so a new T needs an entry in the static_assert, an instantiation
// below and a matching extern declaration in the header.
template <typename T>
Tween Tweens::To(Getter<T> getter, Setter<T> setter, std::type_identity_t<T> end, float duration) {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>);
  // Calling an empty std::function throws, so it is refused here, where the mistake was made,
  // rather than in the middle of a later frame.
  if (!getter || !setter) {
    Debug::LogError("Tween: To needs both a getter and a setter");
    return {};
  }
  if constexpr (std::is_same_v<T, glm::quat>) {
    return Tween(_store->CreateTweener<detail::QuaternionPlugin>(SafeDuration(duration), std::move(getter),
                                                                 std::move(setter), end));
  } else {
    return Tween(_store->CreateTweener<detail::ValuePlugin<T>>(SafeDuration(duration), std::move(getter),
                                                               std::move(setter), end));
  }
}

template Tween Tweens::To<float>(Getter<float>, Setter<float>, float, float);
template Tween Tweens::To<glm::vec2>(Getter<glm::vec2>, Setter<glm::vec2>, glm::vec2, float);
template Tween Tweens::To<glm::vec3>(Getter<glm::vec3>, Setter<glm::vec3>, glm::vec3, float);
template Tween Tweens::To<glm::vec4>(Getter<glm::vec4>, Setter<glm::vec4>, glm::vec4, float);
template Tween Tweens::To<glm::quat>(Getter<glm::quat>, Setter<glm::quat>, glm::quat, float);

Tween Tweens::ToAxis(Getter<glm::vec2> getter, Setter<glm::vec2> setter, Axis axis, float end,
                     float duration) {
  // The axis becomes a component index below, and Z would be index 2 in a vector that has only 0
  // and 1.
  if (!getter || !setter || axis == Axis::Z) {
    Debug::LogError("Tween: ToAxis needs a getter, a setter and the X or Y axis of a 2D value");
    return {};
  }
  return Tween(_store->CreateTweener<detail::AxisPlugin<glm::vec2>>(
      SafeDuration(duration), std::move(getter), std::move(setter), static_cast<int>(axis), end));
}

Tween Tweens::ToAxis(Getter<glm::vec3> getter, Setter<glm::vec3> setter, Axis axis, float end,
                     float duration) {
  if (!getter || !setter) {
    Debug::LogError("Tween: ToAxis needs both a getter and a setter");
    return {};
  }
  return Tween(_store->CreateTweener<detail::AxisPlugin<glm::vec3>>(
      SafeDuration(duration), std::move(getter), std::move(setter), static_cast<int>(axis), end));
}

Tween Tweens::ToAlpha(Getter<glm::vec4> getter, Setter<glm::vec4> setter, float endAlpha, float duration) {
  if (!getter || !setter) {
    Debug::LogError("Tween: ToAlpha needs both a getter and a setter");
    return {};
  }
  return Tween(_store->CreateTweener<detail::AlphaPlugin>(SafeDuration(duration), std::move(getter),
                                                          std::move(setter), endAlpha));
}

Tween Tweens::ToEuler(Getter<glm::quat> getter, Setter<glm::quat> setter, glm::vec3 endEuler, float duration,
                      RotateMode mode) {
  if (!getter || !setter) {
    Debug::LogError("Tween: ToEuler needs both a getter and a setter");
    return {};
  }
  return Tween(_store->CreateTweener<detail::EulerPlugin>(SafeDuration(duration), std::move(getter),
                                                          std::move(setter), endEuler,
                                                          mode == RotateMode::FastBeyond360));
}

Tween Tweens::Virtual(float from, float to, float duration, Setter<float> onValue) {
  if (!onValue) {
    Debug::LogError("Tween: Virtual needs a callback for the value");
    return {};
  }
  // The getter returns the constant `from`, captured by value because it is called after this
  // function has returned. The callback was tested above so that the error names Virtual rather
  // than To.
  return To<float>([from] { return from; }, std::move(onValue), to, duration);
}

// Alternates between the punch direction and its opposite while the reach shrinks by an equal
// amount per leg. A punch of length 1 with 5 legs and elasticity 1 visits 1, -0.8, 0.6, -0.4 and
// 0; with elasticity 0.5 the backward swings reach only -0.4 and -0.2.
Tween Tweens::Punch(Getter<glm::vec3> getter, Setter<glm::vec3> setter, glm::vec3 punch, float duration,
                    int vibrato, float elasticity) {
  if (!getter || !setter) {
    Debug::LogError("Tween: Punch needs both a getter and a setter");
    return {};
  }
  duration = SafeDuration(duration);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  const int legs = LegCount(vibrato, duration);
  float strength = glm::length(punch);
  const float decay = strength / static_cast<float>(legs);
  std::vector<glm::vec3> offsets(static_cast<size_t>(legs), glm::vec3(0.0f));
  // Stops one short so that the last offset keeps its zero and the value ends where it started.
  for (int i = 0; i < legs - 1; ++i) {
    if (i == 0) {
      offsets[0] = punch;
    } else if (i % 2 == 1) {
      // Only the swings past the start are scaled by elasticity; at 0 they stop at the start
      // itself.
      offsets[static_cast<size_t>(i)] = -ClampMagnitude(punch, strength * elasticity);
    } else {
      offsets[static_cast<size_t>(i)] = ClampMagnitude(punch, strength);
    }
    strength -= decay;
  }
  return Tween(_store->CreateTweener<detail::WaypointPlugin>(duration, std::move(getter), std::move(setter),
                                                             std::move(offsets), LegShares(legs, true)));
}

namespace {

// With vectorBased false, only strength.x is read, as the length of each shake; with it true, the
// components weigh the axes and the vector's length is the length of each shake.
struct ShakeSettings {
  glm::vec3 strength;
  bool vectorBased;
  int vibrato;
  float randomness;
  bool fadeOut;
  ShakeRandomnessMode mode;
};

// Random draws happen in a fixed order: the first angle, then for each leg a turn (except on the
// first) and a tilt. Changing that order changes the shake a given generator state produces. With
// fadeOut, strength 1 and 5 legs give offsets of length 1, 0.8, 0.6, 0.4 and finally 0.
std::vector<glm::vec3> ShakeOffsets(const ShakeSettings& settings, int legs, Random& random) {
  glm::vec3 strength = settings.strength;
  float magnitude = settings.vectorBased ? glm::length(strength) : strength.x;
  const float decay = magnitude / static_cast<float>(legs);
  const float randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
  const bool harmonic = settings.mode == ShakeRandomnessMode::Harmonic;
  float angle = random.Range(0.0f, 360.0f);
  std::vector<glm::vec3> offsets(static_cast<size_t>(legs), glm::vec3(0.0f));
  for (int i = 0; i < legs - 1; ++i) {
    // Each shake heads back roughly the way it came, turned by the randomness.
    if (i > 0)
      angle = angle - 180.0f +
              (harmonic ? random.Range(0.0f, randomness) : random.Range(-randomness, randomness));
    const float tilt = harmonic ? random.Range(0.0f, randomness) : random.Range(-randomness, randomness);
    // The angle alone stays in the XY plane; this turn about Y is what gives a shake its depth.
    const glm::quat turn = Quaternion::AngleAxis(tilt, glm::vec3(0, 1, 0));
    glm::vec3 offset;
    if (settings.vectorBased) {
      glm::vec3 to = turn * FromAngle(angle, 1.0f);
      // Each axis takes its own component from a copy of the direction shortened to that axis's
      // strength, so a strength of 0 removes the axis. With strength (0, 3, 0) only y survives,
      // and the rescaling below makes it 3 or -3.
      to = glm::vec3(ClampMagnitude(to, strength.x).x, ClampMagnitude(to, strength.y).y,
                     ClampMagnitude(to, strength.z).z);
      const float length = glm::length(to);
      // Nothing may be left once the axes are cut down, and dividing by that zero length would
      // give NaN.
      offset = length > 0.0f ? to * (magnitude / length) : glm::vec3(0.0f);
      if (settings.fadeOut) magnitude -= decay;
      // Shortens the axis weights together with the magnitude, keeping their proportions. Without
      // fadeOut the magnitude still equals the vector's length, so nothing changes.
      strength = ClampMagnitude(strength, magnitude);
    } else {
      offset = turn * FromAngle(angle, magnitude);
      if (settings.fadeOut) magnitude -= decay;
    }
    offsets[static_cast<size_t>(i)] = offset;
  }
  return offsets;
}

}  // namespace

Tween Tweens::Shake(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration, float strength,
                    int vibrato, float randomness, bool fadeOut, ShakeRandomnessMode mode) {
  if (!getter || !setter) {
    Debug::LogError("Tween: Shake needs both a getter and a setter");
    return {};
  }
  duration = SafeDuration(duration);
  const int legs = LegCount(vibrato, duration);
  const ShakeSettings settings{glm::vec3(strength), false, vibrato, randomness, fadeOut, mode};
  // The offsets are drawn now, while the tween is being made, so a later SetRandom does not affect
  // it. Fading shakes get growing legs, steady ones equal legs.
  return Tween(_store->CreateTweener<detail::WaypointPlugin>(duration, std::move(getter), std::move(setter),
                                                             ShakeOffsets(settings, legs, *_random),
                                                             LegShares(legs, fadeOut)));
}

Tween Tweens::Shake(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration, glm::vec3 strength,
                    int vibrato, float randomness, bool fadeOut, ShakeRandomnessMode mode) {
  if (!getter || !setter) {
    Debug::LogError("Tween: Shake needs both a getter and a setter");
    return {};
  }
  duration = SafeDuration(duration);
  const int legs = LegCount(vibrato, duration);
  // Differs from the float overload only in setting vectorBased, which makes ShakeOffsets treat
  // the components separately.
  const ShakeSettings settings{strength, true, vibrato, randomness, fadeOut, mode};
  return Tween(_store->CreateTweener<detail::WaypointPlugin>(duration, std::move(getter), std::move(setter),
                                                             ShakeOffsets(settings, legs, *_random),
                                                             LegShares(legs, fadeOut)));
}

Tween Tweens::Jump(Getter<glm::vec3> getter, Setter<glm::vec3> setter, glm::vec3 end, float power,
                   int numJumps, float duration) {
  if (!getter || !setter) {
    Debug::LogError("Tween: Jump needs both a getter and a setter");
    return {};
  }
  return Tween(_store->CreateTweener<detail::JumpPlugin>(SafeDuration(duration), std::move(getter),
                                                         std::move(setter), end, power, numJumps));
}

Sequence Tweens::CreateSequence() {
  return Sequence(_store->CreateSequence());
}

int Tweens::Kill(const Object& target, bool complete) {
  // Matches by id rather than by address, so both Kill overloads find the same tweens.
  return _store->KillTarget(target.Id(), complete);
}

int Tweens::Kill(ObjectId target, bool complete) {
  return _store->KillTarget(target, complete);
}

int Tweens::KillAll(bool complete) {
  return _store->KillAll(complete);
}

int Tweens::activeCount() const {
  return _store->liveCount();
}

}  // namespace burrow
