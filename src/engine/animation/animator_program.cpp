/*
 * Compiles an animator controller, whose pieces name each other, into a program whose pieces refer
 * to each other by index. Build goes through parameters, states, transitions and the default state
 * in that order; a transition is stored inside the compiled state it leaves, so the state slots
 * must exist first. Faults do not stop the build: they are logged or quietly replaced by a usable
 * value, and a transition that cannot be understood is dropped whole. Compiled states keep the
 * controller's positions, so one index serves both lists.
 */
#include "engine/animation/animator_program.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

// Equality is offered for ints only, so a float can be tested just with Greater and Less. A mode
// outside the enumerators fits no type.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  return false;
}

}  // namespace

// The program takes over the controller, and Build finishes before the pointer is handed out as
// const, so callers see only the completed tables.
std::shared_ptr<const AnimatorProgram> AnimatorProgram::Compile(AnimatorController controller) {
  std::shared_ptr<AnimatorProgram> program(new AnimatorProgram(std::move(controller)));
  program->Build();
  return program;
}

// The distance from the start of the vector is the index: a match in the third slot gives 2. A
// repeated name gives the first one's index, an unknown name -1.
int AnimatorProgram::ParameterIndex(std::string_view name) const {
  const AnimatorParameter* found = _controller.FindParameter(name);
  return found == nullptr ? -1 : static_cast<int>(found - _controller.parameters().data());
}

void AnimatorProgram::Build() {
  const AnimatorController& c = _controller;
  const std::string& name = c.name();
  _states.clear();
  _anyState.clear();
  _defaultState = 0;

  const auto& parameters = c.parameters();
  for (size_t i = 0; i < parameters.size(); ++i) {
    // Compares addresses, not names: the search returns the first holder of the name, so an entry
    // that isn't its own match is a repeat. With A, B, A only the third is reported.
    if (c.FindParameter(parameters[i].name) != &parameters[i]) {
      Debug::LogErrorF("Animator controller '{0}': parameter '{1}' is defined twice; the first one is kept.",
                       name, parameters[i].name);
    }
  }
  auto parameterIndex = [&](std::string_view parameter) {
    const AnimatorParameter* found = c.FindParameter(parameter);
    return found == nullptr ? -1 : static_cast<int>(found - parameters.data());
  };
  const auto& states = c.states();
  auto stateIndex = [&](std::string_view state) {
    const AnimatorState* found = c.FindState(state);
    return found == nullptr ? -1 : static_cast<int>(found - states.data());
  };

  if (states.empty()) Debug::LogErrorF("Animator controller '{0}' has no states.", name);
  // A repeated state keeps its slot, so later indices don't shift, though no transition or default
  // state can reach it by name.
  _states.resize(states.size());
  for (size_t s = 0; s < states.size(); ++s) {
    const AnimatorState& state = states[s];
    State& out = _states[s];
    if (c.FindState(state.name) != &state) {
      Debug::LogErrorF("Animator controller '{0}': state '{1}' is defined twice; the first one is kept.",
                       name, state.name);
    }
    out.length = state.length;
    // Written as a negated >= so that NaN, which fails every comparison, is caught too; infinity
    // needs the second test. A length of 0.0005 becomes 0.001.
    if (!(state.length >= AnimatorState::kMinLength) || !std::isfinite(state.length)) {
      Debug::LogErrorF("Animator controller '{0}': state '{1}' has a clip length of {2} s; {3} s is used.",
                       name, state.name, state.length, AnimatorState::kMinLength);
      out.length = AnimatorState::kMinLength;
    }
    out.loop = state.loop;
    out.speed = std::isfinite(state.speed) ? state.speed : 0.0f;
    if (!state.speedParameter.empty()) {
      const int index = parameterIndex(state.speedParameter);
      // The sign test must come first, as -1 cast to size_t would index far outside the vector.
      if (index < 0 || parameters[static_cast<size_t>(index)].type != AnimatorParameterType::Float) {
        Debug::LogErrorF(
            "Animator controller '{0}': state '{1}' uses '{2}' as its speed, which is not a float parameter; "
            "it is ignored.",
            name, state.name, state.speedParameter);
      } else {
        out.speedParameter = index;
      }
    }
    out.events = state.events;
    for (AnimationEvent& event : out.events) {
      if (event.time >= 0.0f && event.time <= 1.0f) continue;
      // NaN is handled apart because clamp would hand it back unchanged. Otherwise -0.2 becomes 0
      // and 1.5 becomes 1.
      const float clamped = std::isnan(event.time) ? 0.0f : std::clamp(event.time, 0.0f, 1.0f);
      Debug::LogErrorF("Animator controller '{0}': event '{1}' of state '{2}' at {3} is moved to {4}.", name,
                       event.functionName, state.name, event.time, clamped);
      event.time = clamped;
    }
    // Must follow the clamping, since a NaN time would break the ordering the sort relies on.
    // Being stable, it keeps events with equal times in the order they were added.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }

  // An empty result means the whole transition is left out. Dropping just a faulty condition would
  // leave fewer tests to pass, and the transition would be taken too easily.
  auto compileTransition = [&](const AnimatorTransition& t, bool anyState) -> std::optional<Transition> {
    const std::string from = anyState ? std::string("Any State") : t.from;
    const int to = stateIndex(t.to);
    if (to < 0) {
      Debug::LogErrorF(
          "Animator controller '{0}': transition from '{1}' leads to unknown state '{2}'; it is ignored.",
          name, from, t.to);
      return std::nullopt;
    }
    Transition out{to, {}, t.hasExitTime && !anyState, 0.0, 0.0, t.canTransitionToSelf};
    if (t.hasExitTime && anyState) {
      Debug::LogErrorF(
          "Animator controller '{0}': exit time of the any-state transition to '{1}' is ignored.", name,
          t.to);
    }
    for (const AnimatorCondition& condition : t.conditions) {
      const int index = parameterIndex(condition.parameter);
      if (index < 0) {
        Debug::LogErrorF(
            "Animator controller '{0}': transition from '{1}' to '{2}' tests unknown parameter '{3}'; it is "
            "ignored.",
            name, from, t.to, condition.parameter);
        return std::nullopt;
      }
      const AnimatorParameterType type = parameters[static_cast<size_t>(index)].type;
      if (!ModeFits(condition.mode, type)) {
        Debug::LogErrorF(
            "Animator controller '{0}': transition from '{1}' to '{2}' cannot test {3} parameter '{4}' that "
            "way; it "
            "is ignored.",
            name, from, t.to, AnimatorParameterTypeName(type), condition.parameter);
        return std::nullopt;
      }
      // A threshold that is NaN or infinite becomes 0 without a message.
      out.conditions.push_back(
          {condition.mode, index, type, std::isfinite(condition.threshold) ? condition.threshold : 0.0f});
    }
    // Tests the compiled flag, not the controller's: an any-state transition with only an exit
    // time has already lost it above, so it is dropped here too. Kept, it would have nothing to
    // hold it back.
    if (out.conditions.empty() && !out.hasExitTime) {
      Debug::LogErrorF(
          "Animator controller '{0}': transition from '{1}' to '{2}' has neither conditions nor an exit "
          "time; it is "
          "ignored.",
          name, from, t.to);
      return std::nullopt;
    }
    // Exit time has no upper limit, so 2.5 stays and -0.5 becomes 0, while an offset of 1.5
    // becomes 1.
    out.exitTime = std::isfinite(t.exitTime) ? std::max(0.0f, t.exitTime) : 0.0;
    out.offset = std::isfinite(t.offset) ? std::clamp(t.offset, 0.0f, 1.0f) : 0.0;
    return out;
  };

  for (const AnimatorTransition& t : c.anyStateTransitions()) {
    if (auto compiled = compileTransition(t, true)) _anyState.push_back(std::move(*compiled));
  }
  // Sorts the flat list into the states being left while keeping the order added: Idle to Run, Run
  // to Idle, Idle to Hurt gives Idle the list Run, Hurt. The source is checked here because
  // compileTransition uses it only in messages.
  for (const AnimatorTransition& t : c.transitions()) {
    const int from = stateIndex(t.from);
    if (from < 0) {
      Debug::LogErrorF("Animator controller '{0}': transition from unknown state '{1}' to '{2}' is ignored.",
                       name, t.from, t.to);
      continue;
    }
    if (auto compiled = compileTransition(t, false)) {
      _states[static_cast<size_t>(from)].transitions.push_back(std::move(*compiled));
    }
  }

  // With no name set, or an unknown one, the index stays at the 0 assigned at the top of Build.
  if (!c.defaultState().empty()) {
    const int index = stateIndex(c.defaultState());
    if (index < 0) {
      Debug::LogErrorF(
          "Animator controller '{0}': default state '{1}' does not exist; the first state is used.", name,
          c.defaultState());
    } else {
      _defaultState = index;
    }
  }
}

}  // namespace burrow
