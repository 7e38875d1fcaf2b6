#pragma once
// Handles on running tweens and sequences, with the chainable settings game programmers know:
//   Tween t = DOMove(transform, target, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
// A handle is a generational id (store, index, generation; all zero meaning none): it never keeps a
// tween alive, stays safe to keep after the tween completed or was killed, and every operation on a
// dead handle does nothing (queries answer "inactive", 0). A tween completes, fires its callbacks and
// is killed automatically at its end.
//
// Delay and loops are set before the tween starts (later calls are refused with a warning); the ease,
// the clock, the target and the callbacks may change at any time. A tween put into a sequence belongs
// to it: Kill, Complete, Pause, SetUpdate, delay and loops are then refused with a warning, and it
// plays on the sequence's clock.
//
// Callbacks run in the order OnStart (once, when the delay is over), OnUpdate (after every step),
// OnComplete (at the end), OnKill (when it dies, by completion or by Kill). A tween bound to a target
// (SetTarget, or the transform helpers, which bind themselves) dies silently when its target is
// destroyed: its setter is never called on the dead object and none of its callbacks run.

#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/scene/object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/ease.hpp"

namespace burrow {

struct TweenId {
  uint32_t store = 0;
  uint32_t index = 0;
  uint32_t generation = 0;
  bool IsNone() const { return generation == 0; }
  friend bool operator==(TweenId, TweenId) = default;
};

enum class LoopType : uint8_t {
  // Every loop plays from the start again.
  Restart = 0,
  // Loops play forwards and backwards in turn.
  Yoyo = 1,
  // Every loop continues from where the previous one ended (a value tween adds its change again);
  // sequences and punches/shakes treat it as Restart.
  Incremental = 2,
};

using TweenCallback = std::function<void()>;

// Binds a tween to a target that is not a scene object (a UI node): the tween dies silently, as with
// SetTarget, once `alive(key)` answers false. A plain function and a key, so the test every step
// makes costs no allocation and no indirection through std::function.
struct TweenGuard {
  bool (*alive)(uint64_t key) = nullptr;
  uint64_t key = 0;
  bool IsNone() const { return alive == nullptr; }
  bool Gone() const { return alive != nullptr && !alive(key); }
};

namespace detail {
// Operations behind the handles; implemented by the tween store.
struct TweenOps {
  static bool IsActive(TweenId id);
  static bool IsPlaying(TweenId id);
  static float Duration(TweenId id, bool includeLoops);
  static float Elapsed(TweenId id, bool includeLoops);
  static void Kill(TweenId id, bool complete);
  static void Complete(TweenId id);
  static void SetPaused(TweenId id, bool paused);
  static void SetEase(TweenId id, Ease ease, float overshootOrAmplitude, float period);
  static void SetEaseCurve(TweenId id, EaseCurve curve);
  static void SetDelay(TweenId id, float seconds);
  static void SetLoops(TweenId id, int loops, LoopType type);
  static void SetUpdate(TweenId id, bool unscaled);
  static void SetTarget(TweenId id, ObjectId target);
  static void SetGuard(TweenId id, TweenGuard guard);
  enum class Hook { Start, Update, Complete, Kill };
  static void SetCallback(TweenId id, Hook hook, TweenCallback callback);
  // Sequence building.
  static void Insert(TweenId sequence, float at, TweenId child, bool join);
  static void Append(TweenId sequence, TweenId child);
  static void AppendInterval(TweenId sequence, float seconds);
  static void InsertCallback(TweenId sequence, float at, TweenCallback callback, bool append);
};
}  // namespace detail

// What both handle kinds share; Self is the handle type the chainable settings return.
template <typename Self>
class BasicTween {
 public:
  TweenId id() const { return _id; }
  // Whether the handle names a tween at all (one that may have ended since: see IsActive).
  explicit operator bool() const { return !_id.IsNone(); }
  friend bool operator==(const BasicTween& a, const BasicTween& b) { return a._id == b._id; }

  // Alive: not yet completed nor killed (waiting in its delay and paused count as alive).
  bool IsActive() const { return detail::TweenOps::IsActive(_id); }
  // Alive and not paused.
  bool IsPlaying() const { return detail::TweenOps::IsPlaying(_id); }
  // Seconds of one loop, or of all loops (infinite loops: +inf); the delay is not included.
  float Duration(bool includeLoops = true) const { return detail::TweenOps::Duration(_id, includeLoops); }
  // Seconds played since the delay ended (within the current loop, or over all loops).
  float Elapsed(bool includeLoops = true) const { return detail::TweenOps::Elapsed(_id, includeLoops); }

  // Kills the tween (OnKill). With complete, it first jumps to its end as Complete() does.
  void Kill(bool complete = false) const { detail::TweenOps::Kill(_id, complete); }
  // Jumps to the end (a tween that never started starts first: OnStart, then its end value),
  // runs OnUpdate and OnComplete, then dies (OnKill). Does nothing to infinitely looping tweens.
  void Complete() const { detail::TweenOps::Complete(_id); }
  Self Pause() const {
    return Do([&] { detail::TweenOps::SetPaused(_id, true); });
  }
  Self Play() const {
    return Do([&] { detail::TweenOps::SetPaused(_id, false); });
  }

  // A standard ease; overshootOrAmplitude is the Back overshoot or the Elastic amplitude, period the
  // Elastic period in seconds (0: 0.3 of the duration).
  Self SetEase(Ease ease, float overshootOrAmplitude = Easing::kDefaultOvershoot, float period = 0.0f) const {
    return Do([&] { detail::TweenOps::SetEase(_id, ease, overshootOrAmplitude, period); });
  }
  // A custom curve: any float(float) callable over normalised time.
  Self SetEase(EaseCurve curve) const {
    return Do([&] { detail::TweenOps::SetEaseCurve(_id, std::move(curve)); });
  }
  // Anything with `float Evaluate(float) const` (an AnimationCurve); the curve is copied.
  template <typename Curve>
  requires requires(const Curve& c, float t) {
    { c.Evaluate(t) } -> std::convertible_to<float>;
  }
  Self SetEase(Curve curve) const {
    return SetEase(EaseCurve([c = std::move(curve)](float t) { return static_cast<float>(c.Evaluate(t)); }));
  }
  // Seconds to wait before starting (its start values are read when the delay is over).
  Self SetDelay(float seconds) const {
    return Do([&] { detail::TweenOps::SetDelay(_id, seconds); });
  }
  // loops < 0: forever; 0 counts as 1.
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
    return Do([&] { detail::TweenOps::SetLoops(_id, loops, type); });
  }
  // With true, the tween runs on unscaled time and moves while the game is paused.
  Self SetUpdate(bool unscaled) const {
    return Do([&] { detail::TweenOps::SetUpdate(_id, unscaled); });
  }
  Self SetTarget(const Object& target) const {
    return Do([&] { detail::TweenOps::SetTarget(_id, target.Id()); });
  }
  template <typename T>
  Self SetTarget(const Ref<T>& target) const {
    return Do([&] { detail::TweenOps::SetTarget(_id, target.Id()); });
  }
  // See TweenGuard; a tween may have both a target and a guard.
  Self SetGuard(TweenGuard guard) const {
    return Do([&] { detail::TweenOps::SetGuard(_id, guard); });
  }

  Self OnStart(TweenCallback callback) const {
    return On(detail::TweenOps::Hook::Start, std::move(callback));
  }
  Self OnUpdate(TweenCallback callback) const {
    return On(detail::TweenOps::Hook::Update, std::move(callback));
  }
  Self OnComplete(TweenCallback callback) const {
    return On(detail::TweenOps::Hook::Complete, std::move(callback));
  }
  Self OnKill(TweenCallback callback) const { return On(detail::TweenOps::Hook::Kill, std::move(callback)); }

 protected:
  BasicTween() = default;
  explicit BasicTween(TweenId id) : _id(id) {}
  template <typename Fn>
  Self Do(Fn&& fn) const {
    fn();
    return static_cast<const Self&>(*this);
  }
  Self On(detail::TweenOps::Hook hook, TweenCallback callback) const {
    detail::TweenOps::SetCallback(_id, hook, std::move(callback));
    return static_cast<const Self&>(*this);
  }

  TweenId _id;
};

// One value animation (a tweener), or any tween seen through a plain handle.
class Tween : public BasicTween<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : BasicTween(id) {}
};

// A timeline of tweens and callbacks. Positions are seconds from the sequence's start; the sequence
// lasts until its last item ends. Build it before it starts (its first step, normally the frame it
// was made in): items added to a started or nested sequence are refused with a warning. A sequence
// eases its whole timeline (Linear unless set), on top of its items' own eases; its loops Restart or
// Yoyo (Incremental plays as Restart). Items are started when play reaches them, so each reads its
// start value then; going backwards (Yoyo) also runs the callbacks passed on the way.
class Sequence : public BasicTween<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : BasicTween(id) {}
  operator Tween() const { return Tween(_id); }

  // At the end of the timeline so far. A tween's delay shifts it further (and is used up).
  Sequence Append(const Tween& tween) const {
    return Do([&] { detail::TweenOps::Append(_id, tween.id()); });
  }
  // At the start of the item appended, joined or inserted last (after its delay).
  Sequence Join(const Tween& tween) const {
    return Do([&] { detail::TweenOps::Insert(_id, 0.0f, tween.id(), true); });
  }
  // At an absolute position (seconds from the start, negative counts as 0).
  Sequence Insert(float at, const Tween& tween) const {
    return Do([&] { detail::TweenOps::Insert(_id, at, tween.id(), false); });
  }
  // An empty stretch at the end; a following Join starts where the interval starts.
  Sequence AppendInterval(float seconds) const {
    return Do([&] { detail::TweenOps::AppendInterval(_id, seconds); });
  }
  // A call at the end of the timeline so far / at an absolute position; it runs when play reaches it
  // (also when the sequence is completed past it).
  Sequence AppendCallback(TweenCallback callback) const {
    return Do([&] { detail::TweenOps::InsertCallback(_id, 0.0f, std::move(callback), true); });
  }
  Sequence InsertCallback(float at, TweenCallback callback) const {
    return Do([&] { detail::TweenOps::InsertCallback(_id, at, std::move(callback), false); });
  }
};

}  // namespace burrow
