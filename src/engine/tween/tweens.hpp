#pragma once
// The tweening facility of one engine: makes tweens and sequences and plays them every frame, after
// the scheduler's waits (frame step 5). Scaled tweens follow game time and freeze while the time
// scale is 0; tweens set to SetUpdate(true) follow unscaled time. A tween made before this frame's
// pass starts moving in this frame; one made by a tween callback during the pass, in the next.
//
//   Tweens& tweens = Tweens::Get(engine);
//   Sequence s = tweens.CreateSequence();
//   s.Append(tweens.To(getAlpha, setAlpha, 1.0f, 0.16f)).AppendInterval(0.5f)
//    .Append(tweens.To(getAlpha, setAlpha, 0.0f, 0.66f));
//
// The builders bind any value through a getter and a setter (UI fades, colours, fill amounts,
// anchored positions, material properties); transform_tweens.hpp has the transform helpers. Durations
// are seconds; a negative or NaN duration counts as 0 (the tween ends on its first step).

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine_service.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tween.hpp"

namespace burrow {

class Engine;
class Object;
class Random;

namespace detail {
class TweenStore;
}

enum class RotateMode : uint8_t {
  // Each Euler angle turns the short way round (never more than 180 degrees).
  Fast = 0,
  // The angles turn by exactly the difference of the numbers (720 is two full turns).
  FastBeyond360 = 1,
};

enum class ShakeRandomnessMode : uint8_t {
  // Each shake direction varies by up to ±randomness degrees.
  Full = 0,
  // Each varies by 0..randomness degrees: a steadier, more regular shake.
  Harmonic = 1,
};

// Which component of a vector a per-axis tween drives.
enum class Axis : uint8_t { X = 0, Y = 1, Z = 2 };

class Tweens final : public EngineService {
 public:
  template <typename T>
  using Getter = std::function<T()>;
  template <typename T>
  using Setter = std::function<void(T)>;

  static constexpr int kOrder = Scheduler::kOrder + 10;

  Tweens();
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The engine's tweens, added on first use (with the scheduler, whose waits run first). Add them at
  // start-up rather than from inside a service hook, as every engine service.
  static Tweens& Get(Engine& engine);
  // The tweens of Engine::Current(); null when no engine is alive.
  static Tweens* Current();

  // From the current value (read when the tween starts) to `end`. T: float, glm::vec2, glm::vec3,
  // glm::vec4 (colours) or glm::quat (spherical interpolation).
  template <typename T>
  Tween To(Getter<T> getter, Setter<T> setter, std::type_identity_t<T> end, float duration);
  // One component of a vector; the others are read back every step, so they stay free to change.
  Tween ToAxis(Getter<glm::vec2> getter, Setter<glm::vec2> setter, Axis axis, float end, float duration);
  Tween ToAxis(Getter<glm::vec3> getter, Setter<glm::vec3> setter, Axis axis, float end, float duration);
  // The alpha of a colour (a fade); the other channels are kept.
  Tween ToAlpha(Getter<glm::vec4> getter, Setter<glm::vec4> setter, float endAlpha, float duration);
  // A rotation to Euler angles in degrees (see RotateMode).
  Tween ToEuler(Getter<glm::quat> getter, Setter<glm::quat> setter, glm::vec3 endEuler, float duration,
                RotateMode mode = RotateMode::Fast);
  // A number that lives nowhere but in the callback: `from` to `to`, onValue every step.
  Tween Virtual(float from, float to, float duration, Setter<float> onValue);

  // Shoves the value along `punch` and springs it back to where it started: about vibrato swings per
  // second (at least two legs in all), each bounce back reaching `elasticity` (0..1) of the way past
  // the start, shrinking to rest. Ends exactly at the start value.
  Tween Punch(Getter<glm::vec3> getter, Setter<glm::vec3> setter, glm::vec3 punch, float duration,
              int vibrato = 10, float elasticity = 1.0f);
  // Shakes the value around where it started: vibrato shakes per second, each `strength` long in a
  // direction that turns by about 180 degrees ± randomness (degrees, 0..180) from the last; with
  // fadeOut the shakes shrink towards the end. The float strength shakes in the XY plane turned about
  // the up axis; a vector strength bounds each axis. Directions come from the Random set with
  // SetRandom (the game's Random::Default() unless set). Ends exactly at the start value.
  Tween Shake(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration, float strength = 1.0f,
              int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
              ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
  Tween Shake(Getter<glm::vec3> getter, Setter<glm::vec3> setter, float duration, glm::vec3 strength,
              int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
              ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
  // Hops from the current value to `end` in numJumps arcs of height `power` (at least one jump).
  Tween Jump(Getter<glm::vec3> getter, Setter<glm::vec3> setter, glm::vec3 end, float power, int numJumps,
             float duration);

  // An empty sequence to fill with Append / Join / Insert (it eases Linear unless set).
  Sequence CreateSequence();

  // Kills every running tween bound to `target` (not the ones inside sequences: kill those through
  // their sequence); with complete, each first jumps to its end. Returns how many were killed.
  int Kill(const Object& target, bool complete = false);
  int Kill(ObjectId target, bool complete = false);
  int KillAll(bool complete = false);
  // Tweens alive (waiting, playing or paused), nested ones included.
  int activeCount() const;

  // The generator shakes draw their directions from; it must outlive its use here.
  void SetRandom(Random& random) { _random = &random; }
  Random& random() const { return *_random; }

  int Order() const override { return kOrder; }
  void OnAfterUpdate(Engine& engine) override;
  // The game is over: every tween is dropped without callbacks.
  void OnQuit(Engine& engine) override;

 private:
  std::unique_ptr<detail::TweenStore> _store;
  Random* _random;
};

extern template Tween Tweens::To<float>(Getter<float>, Setter<float>, float, float);
extern template Tween Tweens::To<glm::vec2>(Getter<glm::vec2>, Setter<glm::vec2>, glm::vec2, float);
extern template Tween Tweens::To<glm::vec3>(Getter<glm::vec3>, Setter<glm::vec3>, glm::vec3, float);
extern template Tween Tweens::To<glm::vec4>(Getter<glm::vec4>, Setter<glm::vec4>, glm::vec4, float);
extern template Tween Tweens::To<glm::quat>(Getter<glm::quat>, Setter<glm::quat>, glm::quat, float);

}  // namespace burrow
