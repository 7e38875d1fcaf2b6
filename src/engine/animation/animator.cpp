/*
 * Plays a state machine on one object. Advance moves `_time`, counted in play-throughs (1.5 is
 * halfway through the second), and stops at each exit time on the way to fire the events up to
 * there and try the transitions due. `_cursor` marks how far events and exit times have been dealt
 * with, and `_generation` rises on each Enter, so a walk that runs callbacks can tell that one of
 * them changed the state. Parameters sit in `_values` in the program's order.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/animation/animator_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {
namespace {

// Slack on normalised times, so float rounding of frame deltas never makes an event or an exit time
// at exactly the end of a span slip to the next frame.
constexpr double kTimeSlack = 1e-6;
// Transitions taken in one update at most (a chain of exit times of 0 cannot spin forever).
constexpr int kMaxTransitionsPerUpdate = 8;
// Steps of one update at most (each step ends at an exit time); beyond it the rest is skipped.
constexpr int kMaxStepsPerUpdate = 4 * Animator::kMaxLoopsPerUpdate;

// The first moment after `cursor` at which an exit time comes round: once per loop below 1, once
// at the time itself from 1 up.
double CrossingAfter(double exitTime, double cursor) {
  // With exit time 0.75, a cursor at 0.5 gives 0.75 and one at 1.9 gives floor(1.15) + 1 = 2, so
  // 2.75. A cursor exactly at 0.75 gives 1.75, so a crossing already handled is not found again.
  if (exitTime < 1.0) {
    const double loop = std::max(0.0, std::floor(cursor - exitTime) + 1.0);
    return loop + exitTime;
  }
  return exitTime > cursor ? exitTime : HUGE_VAL;
}

}  // namespace

Animator::Animator() = default;

Animator::~Animator() {
  if (_service != nullptr) _service->Unregister(*this);
}

void Animator::OnEnable() {
  // OnDisable only marks the reset and it happens here, so while the animator is disabled its last
  // state and parameters can still be read.
  if (_resetOnEnable) {
    _resetOnEnable = false;
    ResetToDefault();
  }
  Engine* engine = Engine::Current();
  if (engine == nullptr || engine->hasQuit()) return;
  AnimatorService::Get(*engine).Register(*this);
}

void Animator::OnDisable() {
  if (_service != nullptr) _service->Unregister(*this);
  if (!_keepStateOnDisable) _resetOnEnable = true;
}

// --- controller -------------------------------------------------------------------------------------

void Animator::SetController(AnimatorController controller) {
  SetController(AnimatorProgram::Compile(std::move(controller)));
}

void Animator::SetController(std::shared_ptr<const AnimatorProgram> program) {
  _program = std::move(program);
  _warned.clear();
  ResetToDefault();
}

void Animator::ResetToDefault() {
  if (!_program) return;
  const auto& parameters = _program->controller().parameters();
  _values.assign(parameters.size(), ParameterValue{});
  for (size_t i = 0; i < parameters.size(); ++i) {
    _values[i].f = parameters[i].defaultFloat;
    _values[i].i = parameters[i].defaultInt;
    _values[i].b = parameters[i].type == AnimatorParameterType::Bool && parameters[i].defaultBool;
  }
  if (_program->states().empty()) {
    _state = -1;
    return;
  }
  Enter(_program->defaultState(), 0.0);
}

void Animator::Enter(int state, double normalizedTime) {
  _state = state;
  _time = normalizedTime;
  // Events at the very moment of entry belong to this play-through.
  _cursor = normalizedTime - kTimeSlack;
  // Rises even when the same state is entered again, which comparing `_state` would miss.
  ++_generation;
}

// --- parameters -------------------------------------------------------------------------------------

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
  if (std::find(_warned.begin(), _warned.end(), key) != _warned.end()) return;
  _warned.push_back(key);
  Debug::LogWarning(message);
}

// Returns the parameter's index in `_values`, or -1 after a warning when there is no program, no
// such name or a wrong type; setters then do nothing and getters give 0 or false.
int Animator::ParameterFor(std::string_view name, AnimatorParameterType type, bool triggerOrBool) const {
  if (!_program) {
    WarnOnce("#controller",
             fmt::format("Animator '{0}' is not playing an AnimatorController.", gameObject().name()));
    return -1;
  }
  const AnimatorParameter* parameter = _program->controller().FindParameter(name);
  if (parameter == nullptr) {
    WarnOnce(std::string(name),
             fmt::format("Animator '{0}': parameter '{1}' does not exist.", gameObject().name(), name));
    return -1;
  }
  const bool fits =
      parameter->type == type || (triggerOrBool && (parameter->type == AnimatorParameterType::Bool ||
                                                    parameter->type == AnimatorParameterType::Trigger));
  if (!fits) {
    WarnOnce(std::string(name),
             fmt::format("Animator '{0}': parameter '{1}' is a {2}, not a {3}.", gameObject().name(), name,
                         AnimatorParameterTypeName(parameter->type), AnimatorParameterTypeName(type)));
    return -1;
  }
  // FindParameter points into the program's parameter list, so the distance from its start is the
  // index, and `_values` has the same order.
  return static_cast<int>(parameter - _program->controller().parameters().data());
}

void Animator::SetFloat(std::string_view name, float value) {
  const int index = ParameterFor(name, AnimatorParameterType::Float);
  if (index >= 0) _values[static_cast<size_t>(index)].f = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  const int index = ParameterFor(name, AnimatorParameterType::Int);
  if (index >= 0) _values[static_cast<size_t>(index)].i = value;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int index = ParameterFor(name, AnimatorParameterType::Bool);
  if (index >= 0) _values[static_cast<size_t>(index)].b = value;
}

void Animator::SetTrigger(std::string_view name) {
  const int index = ParameterFor(name, AnimatorParameterType::Trigger);
  if (index >= 0) _values[static_cast<size_t>(index)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  const int index = ParameterFor(name, AnimatorParameterType::Trigger);
  if (index >= 0) _values[static_cast<size_t>(index)].b = false;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = ParameterFor(name, AnimatorParameterType::Float);
  return index >= 0 ? _values[static_cast<size_t>(index)].f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
  const int index = ParameterFor(name, AnimatorParameterType::Int);
  return index >= 0 ? _values[static_cast<size_t>(index)].i : 0;
}

bool Animator::GetBool(std::string_view name) const {
  const int index = ParameterFor(name, AnimatorParameterType::Bool, true);
  return index >= 0 && _values[static_cast<size_t>(index)].b;
}

bool Animator::HasParameter(std::string_view name) const {
  return _program && _program->ParameterIndex(name) >= 0;
}

// --- playback ---------------------------------------------------------------------------------------

void Animator::Play(std::string_view stateName, std::optional<float> normalizedTime) {
  if (!_program) {
    WarnOnce("#controller",
             fmt::format("Animator '{0}' is not playing an AnimatorController.", gameObject().name()));
    return;
  }
  const AnimatorState* state = _program->controller().FindState(stateName);
  if (state == nullptr) {
    WarnOnce("#state:" + std::string(stateName),
             fmt::format("Animator '{0}': state '{1}' could not be found.", gameObject().name(), stateName));
    return;
  }
  const int index = static_cast<int>(state - _program->controller().states().data());
  // Without a time, asking for the state already playing leaves it running; with one, it restarts
  // there.
  if (!normalizedTime && index == _state) return;
  // Times above 1 are kept: 2.5 starts halfway through the third play-through. Negative, infinite
  // and NaN times become 0.
  const float start =
      normalizedTime && std::isfinite(*normalizedTime) ? std::max(0.0f, *normalizedTime) : 0.0f;
  Enter(index, start);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  AnimatorStateInfo info;
  if (_state < 0) return info;
  const CompiledState& state = _program->states()[static_cast<size_t>(_state)];
  info.name = _program->controller().states()[static_cast<size_t>(_state)].name;
  info.normalizedTime = static_cast<float>(_time);
  info.length = static_cast<float>(state.length);
  info.speed = static_cast<float>(EffectiveSpeed());
  info.loop = state.loop;
  return info;
}

double Animator::EffectiveSpeed() const {
  const CompiledState& state = _program->states()[static_cast<size_t>(_state)];
  double speed = static_cast<double>(_speed) * state.speed;
  if (state.speedParameter >= 0) speed *= _values[static_cast<size_t>(state.speedParameter)].f;
  // A negative, infinite or NaN product becomes 0, so playback stands still and never runs
  // backwards, which the forward-only cursor relies on.
  return speed > 0.0 && std::isfinite(speed) ? speed : 0.0;
}

bool Animator::ConditionsHold(const std::vector<CompiledCondition>& conditions) const {
  for (const CompiledCondition& condition : conditions) {
    const ParameterValue& value = _values[static_cast<size_t>(condition.parameter)];
    const bool isInt = condition.type == AnimatorParameterType::Int;
    const double number = isInt ? static_cast<double>(value.i) : static_cast<double>(value.f);
    bool holds = false;
    switch (condition.mode) {
      case AnimatorConditionMode::If:
        holds = value.b;
        break;
      case AnimatorConditionMode::IfNot:
        holds = !value.b;
        break;
      case AnimatorConditionMode::Greater:
        holds = number > condition.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = number < condition.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // Equality compares the whole-number value with the threshold rounded to the nearest
        // integer, so 2.9999 matches 3.
        holds = value.i == static_cast<int>(std::lround(condition.threshold));
        break;
      case AnimatorConditionMode::NotEqual:
        holds = value.i != static_cast<int>(std::lround(condition.threshold));
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::Take(const CompiledTransition& transition) {
  // The triggers that let the transition through are used up by it.
  for (const CompiledCondition& condition : transition.conditions) {
    // Bools keep their value, and a trigger that only other transitions test stays set for them.
    if (condition.type == AnimatorParameterType::Trigger) {
      _values[static_cast<size_t>(condition.parameter)].b = false;
    }
  }
  Enter(transition.to, transition.offset);
}

bool Animator::TryTransitionWithoutExitTime() {
  // Transitions from any state come before the state's own; within a list the first that passes
  // wins.
  for (const CompiledTransition& transition : _program->anyStateTransitions()) {
    // Without this, a bool that stays true would restart the target state on each update.
    if (!transition.canTransitionToSelf && transition.to == _state) continue;
    if (!ConditionsHold(transition.conditions)) continue;
    Take(transition);
    return true;
  }
  for (const CompiledTransition& transition : _program->states()[static_cast<size_t>(_state)].transitions) {
    if (transition.hasExitTime || !ConditionsHold(transition.conditions)) continue;
    Take(transition);
    return true;
  }
  return false;
}

std::optional<double> Animator::NextExitCrossing(double limit) const {
  std::optional<double> best;
  // Finds the earliest exit time after the cursor and up to the limit. Conditions are not looked
  // at, so Advance stops there even if no transition is then taken.
  for (const CompiledTransition& transition : _program->states()[static_cast<size_t>(_state)].transitions) {
    if (!transition.hasExitTime) continue;
    const double crossing = CrossingAfter(transition.exitTime, _cursor);
    if (crossing <= limit + kTimeSlack && (!best || crossing < *best)) best = crossing;
  }
  return best;
}

bool Animator::TryExitTransitionAt(double crossing, double cursorBefore) {
  for (const CompiledTransition& transition : _program->states()[static_cast<size_t>(_state)].transitions) {
    // The crossing is worked out again from the cursor NextExitCrossing used, so the same inputs
    // give the same double and an exact comparison is enough. Transitions that share the moment
    // are tried in order.
    if (!transition.hasExitTime || CrossingAfter(transition.exitTime, cursorBefore) != crossing) continue;
    if (!ConditionsHold(transition.conditions)) continue;
    Take(transition);
    return true;
  }
  return false;
}

void Animator::Advance(float deltaTime) {
  if (_state < 0) return;
  // A zero, negative or non-finite delta moves no time, but transitions are still tried and events
  // due at the current position, such as one at 0 on entry, still fire.
  double remaining = deltaTime > 0.0f && std::isfinite(deltaTime) ? static_cast<double>(deltaTime) : 0.0;
  // Tried once per update, before time moves: a parameter changed by an event below reaches these
  // transitions on the next update.
  TryTransitionWithoutExitTime();

  int transitions = 0;
  for (int step = 0; step < kMaxStepsPerUpdate; ++step) {
    // Play-throughs per second: speed 1 and a length of 2 s give 0.5. From 0.7 with 0.5 s left the
    // target is 0.95; an exit time of 0.75 stops the step there, which uses 0.1 s and leaves 0.4 s
    // for the state entered next.
    const double rate = EffectiveSpeed() / _program->states()[static_cast<size_t>(_state)].length;
    const double target = _time + remaining * rate;
    const std::optional<double> crossing = NextExitCrossing(target);
    const double until = crossing ? *crossing : target;
    const double cursorBefore = _cursor;
    const double before = _time;
    // A callback changed the state or switched the object off, so the rest of this update's time
    // is dropped and the position stays where it is now.
    if (!FireEventsThrough(until)) return;
    // Right after entry the cursor lies just behind `_time`, so a crossing can too; max keeps time
    // from stepping back.
    _time = std::max(before, until);
    // Past the handled point by the slack, so the next search finds a later one: after 0.75 comes
    // 1.75.
    _cursor = std::max(_cursor, until + kTimeSlack);
    if (!crossing) return;
    if (rate > 0.0) remaining = std::max(0.0, remaining - (_time - before) / rate);
    if (transitions < kMaxTransitionsPerUpdate && TryExitTransitionAt(*crossing, cursorBefore)) ++transitions;
  }
  // A hitch at a huge speed: the rest of the span is skipped rather than stepped through.
  const double rate = EffectiveSpeed() / _program->states()[static_cast<size_t>(_state)].length;
  _time += remaining * rate;
  _cursor = std::max(_cursor, _time + kTimeSlack);
}

// Fires the events after the cursor up to `until`, in order, and returns false when a callback
// made it impossible to go on with this state.
bool Animator::FireEventsThrough(double until) {
  const CompiledState& state = _program->states()[static_cast<size_t>(_state)];
  const double upTo = until + kTimeSlack;
  if (state.events.empty() || upTo <= _cursor) return true;
  const uint64_t generation = _generation;
  const bool wasInWorld = isInWorld();

  // A state that does not loop has only play-through 0, so each event fires once. Looping from 0.9
  // to 2.3 covers 0 to 2: an event at 0.2 fires at 1.2 and 2.2, one at 0.5 only at 1.5.
  int64_t firstLoop = 0;
  int64_t lastLoop = 0;
  if (state.loop) {
    firstLoop = std::max<int64_t>(0, static_cast<int64_t>(std::floor(_cursor)));
    lastLoop = static_cast<int64_t>(std::floor(upTo));
    if (lastLoop - firstLoop >= kMaxLoopsPerUpdate) firstLoop = lastLoop - kMaxLoopsPerUpdate + 1;
  }
  for (int64_t loop = firstLoop; loop <= lastLoop; ++loop) {
    for (size_t e = 0; e < state.events.size(); ++e) {
      const double at = static_cast<double>(loop) + state.events[e].time;
      if (at <= _cursor) continue;
      // Ends this play-through early, which counts on the events being sorted by time.
      if (at > upTo) break;
      // Moved up to the event, so a callback that asks for the state info sees the moment it
      // fired.
      _time = std::max(_time, at);
      // A copy: a callback may replace the controller the event lives in.
      const AnimationEvent event = state.events[e];
      Deliver(event);
      // Checked before `state` is used again, since a callback that set a new controller may have
      // freed the program it refers to.
      if (_generation != generation) return false;
      if (wasInWorld && !isInWorld()) {
        // Switched off by the callback: what fired stays fired if the state is kept.
        _cursor = at;
        return false;
      }
    }
  }
  return true;
}

// --- events -----------------------------------------------------------------------------------------

void Animator::Deliver(const AnimationEvent& event) {
  bool handled = false;
  GameObject& object = gameObject();
  // Index loop: a receiver may add components while we walk them.
  for (size_t i = 0; i < object.components().size(); ++i) {
    auto* receiver = dynamic_cast<AnimationEventReceiver*>(object.components()[i].get());
    if (receiver != nullptr && receiver->OnAnimationEvent(event)) handled = true;
  }

  // Listeners keep the order of their ids, so walking by id reaches each one registered before the
  // event exactly once, whatever the callbacks add or remove, without a list of them per event.
  const uint32_t registeredBefore = _nextListenerId;
  // An id of 0 would never match, so ids must start above it. Say 3, 5 and 7 are registered: if 3
  // removes 5 and adds 8, the walk goes on to 7 and leaves 8 for the next event.
  uint32_t last = 0;
  for (;;) {
    auto it = std::find_if(_listeners.begin(), _listeners.end(), [&](const Listener& l) {
      return l.id > last && l.id < registeredBefore && l.functionName == event.functionName && l.owner;
    });
    if (it == _listeners.end()) break;
    last = it->id;
    handled = true;
    // A copy: the callback may remove its own listener.
    const std::function<void()> callback = it->callback;
    if (callback) callback();
  }
  std::erase_if(_listeners, [](const Listener& l) { return !l.owner; });

  if (!handled) {
    const std::string stateName =
        _state >= 0 ? _program->controller().states()[static_cast<size_t>(_state)].name : "";
    WarnOnce("#event:" + event.functionName,
             fmt::format("Animator '{0}': AnimationEvent '{1}' on state '{2}' has no receiver!",
                         object.name(), event.functionName, stateName));
  }
}

AnimationEventListenerId Animator::AddEventListener(std::string functionName, const Object& owner,
                                                    std::function<void()> callback) {
  // Ids rise and new listeners go to the back, so the list stays in id order, which Deliver needs.
  const uint32_t id = _nextListenerId++;
  _listeners.push_back(
      Listener{id, std::move(functionName), Ref<Object>(const_cast<Object*>(&owner)), std::move(callback)});
  return AnimationEventListenerId{id};
}

bool Animator::RemoveEventListener(AnimationEventListenerId id) {
  if (!id) return false;
  return std::erase_if(_listeners, [id](const Listener& l) { return l.id == id.value; }) > 0;
}

int Animator::RemoveEventListeners(const Object& owner) {
  const ObjectId ownerId = owner.Id();
  return static_cast<int>(
      std::erase_if(_listeners, [ownerId](const Listener& l) { return l.owner.Id() == ownerId; }));
}

// --- subscription -----------------------------------------------------------------------------------

AnimationEventSubscription::AnimationEventSubscription(AnimationEventSubscription&& other) noexcept
    : _animator(other._animator), _id(other._id) {
  // The source lets go, otherwise two subscriptions would hold one listener and a Reset of either
  // would remove it for both.
  other._animator.Reset();
  other._id = {};
}

AnimationEventSubscription& AnimationEventSubscription::operator=(
    AnimationEventSubscription&& other) noexcept {
  if (this == &other) return *this;
  Reset();
  _animator = other._animator;
  _id = other._id;
  other._animator.Reset();
  other._id = {};
  return *this;
}

void AnimationEventSubscription::Reset() {
  // When the animator is gone, so are its listeners, and only the fields are cleared. A second
  // call does nothing.
  if (Animator* animator = _animator.Get()) animator->RemoveEventListener(_id);
  _animator.Reset();
  _id = {};
}

}  // namespace burrow
