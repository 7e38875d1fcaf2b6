#pragma once
// Plays a character's animation state machine: holds the parameter values game code sets by name,
// advances the current state's clip, takes transitions and fires the clip's events back into the
// behaviours (the hero's blow, the worm's bite, an enemy's throw).
//
// Updating: every live animator is advanced once per frame by the engine's AnimatorService, in the
// after-Update hook (after every behaviour's Update, before LateUpdate), by the frame's scaled delta
// (or the unscaled one in UpdateMode::UnscaledTime), so a time scale of 0 freezes animation. A
// parameter set in Update is therefore seen by the same frame's transitions, and event callbacks run
// between Update and LateUpdate. Advance() steps one animator by hand (tests, tools).
//
// Timing: an update of delta seconds moves the normalised time by delta × speed / length, where
// speed = animator speed × state speed × the state's speed parameter (negative speeds count as 0).
// Events and exit-time transitions inside that span happen in time order, each exactly once per
// loop, however large the delta (up to kMaxLoopsPerUpdate loops of one state in one update; more
// are skipped); time left over after an exit-time transition goes on in the next state. During an
// event callback the state info reports the event's own moment. Transitions without exit time are
// tried once per update, before time advances.
//
// Disabling the animator (or deactivating its object) stops it; unless keepAnimatorStateOnDisable is
// set it comes back in its default state with default parameter values, as engines do.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/animator_program.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace burrow {

class AnimatorService;

// The state playing now. `name` stays valid until the controller is replaced.
struct AnimatorStateInfo {
  std::string_view name;
  // Play-throughs so far: 0..1 during the first, 1..2 during the second loop; a non-looping state
  // keeps counting past 1 while it holds its last frame.
  float normalizedTime = 0.0f;
  // Clip length in seconds at speed 1.
  float length = 0.0f;
  // The effective playback speed (animator × state × speed parameter).
  float speed = 0.0f;
  bool loop = false;

  bool IsName(std::string_view stateName) const { return name == stateName; }
};

// A listener registration; 0 means none.
struct AnimationEventListenerId {
  uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(AnimationEventListenerId, AnimationEventListenerId) = default;
};

class Animator final : public Behaviour {
 public:
  enum class UpdateMode { Normal, UnscaledTime };
  // Loops of one state processed in a single update at most (a hitch at a huge speed).
  static constexpr int kMaxLoopsPerUpdate = 64;

  Animator();
  ~Animator() override;

  // Compiles the controller (faults are logged with the controller's name and the faulty piece is
  // left out) and starts its default state with default parameters.
  void SetController(AnimatorController controller);
  // Plays a program compiled once and shared by every animator of the kind; null plays nothing.
  void SetController(std::shared_ptr<const AnimatorProgram> program);
  bool hasController() const { return _program != nullptr; }
  const AnimatorController* controller() const { return _program ? &_program->controller() : nullptr; }

  // Parameters by name. An unknown name, a parameter of another type, or an animator without a
  // controller is reported once per name (as a warning) and the call does nothing / returns 0.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  // A trigger stays set until a transition consumes it or ResetTrigger clears it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  // Bools and triggers (whether the trigger is set).
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Jumps to a state. Without a time, a state that is already playing carries on and another one
  // starts from 0; with a time (normalised) it starts there. Takes effect at once. An unknown state
  // is reported once and nothing changes.
  void Play(std::string_view stateName, std::optional<float> normalizedTime = std::nullopt);

  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

  // Multiplies every state's speed; default 1.
  float speed() const { return _speed; }
  void setSpeed(float speed) { _speed = speed; }
  UpdateMode updateMode() const { return _updateMode; }
  void setUpdateMode(UpdateMode mode) { _updateMode = mode; }
  bool keepAnimatorStateOnDisable() const { return _keepStateOnDisable; }
  void setKeepAnimatorStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

  // Advances by deltaTime seconds (not negative; NaN counts as 0). The service calls it every frame.
  void Advance(float deltaTime);

  // Calls `callback` for every event named `functionName`, as long as `owner` (the behaviour that
  // registers, typically) is alive; a dead owner's listeners are dropped. Listeners run after the
  // object's receivers, in the order registered.
  AnimationEventListenerId AddEventListener(std::string functionName, const Object& owner,
                                            std::function<void()> callback);
  // Returns whether the listener was registered.
  bool RemoveEventListener(AnimationEventListenerId id);
  // Removes every listener of the owner; returns how many.
  int RemoveEventListeners(const Object& owner);

  // Taking part in the engine's animation updates (enabled, on an active object, engine running).
  bool isInWorld() const { return _service != nullptr; }

 private:
  friend class AnimatorService;

  struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Listener {
    uint32_t id;
    std::string functionName;
    Ref<Object> owner;
    std::function<void()> callback;
  };

  void OnEnable() final;
  void OnDisable() final;

  using CompiledState = AnimatorProgram::State;
  using CompiledTransition = AnimatorProgram::Transition;
  using CompiledCondition = AnimatorProgram::Condition;

  void ResetToDefault();
  void Enter(int state, double normalizedTime);
  double EffectiveSpeed() const;
  bool ConditionsHold(const std::vector<CompiledCondition>& conditions) const;
  void Take(const CompiledTransition& transition);
  bool TryTransitionWithoutExitTime();
  // The earliest exit-time crossing of the current state after the cursor and no later than `limit`.
  std::optional<double> NextExitCrossing(double limit) const;
  // Takes the first exit-time transition that came round at `crossing` (counted from the cursor as
  // it was before the step) and whose conditions hold.
  bool TryExitTransitionAt(double crossing, double cursorBefore);
  // Fires the current state's events after the cursor up to `until`; false when a callback changed
  // the state or took the animator out of the world (the update stops there).
  bool FireEventsThrough(double until);
  void Deliver(const AnimationEvent& event);
  // Looks a parameter up for a call by name; warns once and returns -1 when it cannot serve.
  int ParameterFor(std::string_view name, AnimatorParameterType type, bool triggerOrBool = false) const;
  void WarnOnce(const std::string& key, const std::string& message) const;

  std::shared_ptr<const AnimatorProgram> _program;
  std::vector<ParameterValue> _values;

  int _state = -1;
  double _time = 0.0;        // normalised time of the current state
  double _cursor = 0.0;      // events and exit times up to here have been handled
  uint64_t _generation = 0;  // bumps on every state entry
  float _speed = 1.0f;
  UpdateMode _updateMode = UpdateMode::Normal;
  bool _keepStateOnDisable = false;
  bool _resetOnEnable = false;

  std::vector<Listener> _listeners;
  uint32_t _nextListenerId = 1;
  mutable std::vector<std::string> _warned;

  AnimatorService* _service = nullptr;
  size_t _serviceIndex = 0;
};

// Holds one event listener and removes it when it goes (a behaviour keeps it as a member, so its
// listener dies with it). Safe if the animator went first.
class AnimationEventSubscription {
 public:
  AnimationEventSubscription() = default;
  AnimationEventSubscription(Animator& animator, AnimationEventListenerId id)
      : _animator(&animator), _id(id) {}
  ~AnimationEventSubscription() { Reset(); }
  AnimationEventSubscription(AnimationEventSubscription&& other) noexcept;
  AnimationEventSubscription& operator=(AnimationEventSubscription&& other) noexcept;
  AnimationEventSubscription(const AnimationEventSubscription&) = delete;
  AnimationEventSubscription& operator=(const AnimationEventSubscription&) = delete;

  void Reset();
  explicit operator bool() const { return static_cast<bool>(_id); }

 private:
  Ref<Animator> _animator;
  AnimationEventListenerId _id;
};

}  // namespace burrow
