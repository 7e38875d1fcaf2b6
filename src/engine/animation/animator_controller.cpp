/*
 * Builds an animator controller through chained calls and answers lookups by name. The
 * controller's own methods append to its lists; adding a state or a transition hands back a
 * builder that holds the controller and an index, and each builder call fetches the element afresh
 * before changing it. Nothing is checked here: repeated names, unknown names and odd numbers are
 * stored as given, and the checks wait until AnimatorProgram compiles the controller. States,
 * transitions and parameters refer to one another by name only, so they may be added in any order,
 * while the order within each list is kept.
 */
#include "engine/animation/animator_controller.hpp"

#include <utility>

namespace burrow {

const char* AnimatorParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "Float";
    case AnimatorParameterType::Int:
      return "Int";
    case AnimatorParameterType::Bool:
      return "Bool";
    case AnimatorParameterType::Trigger:
      return "Trigger";
  }
  // Reached only by a value outside the enumerators, such as 2 cast to the type.
  return "Unknown";
}

// Appends even when the name is taken. FindParameter stops at the first match, so a later namesake
// stays in the list but is not found by name.
AnimatorController& AnimatorController::AddParameter(AnimatorParameter parameter) {
  _parameters.push_back(std::move(parameter));
  return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
  AnimatorParameter parameter{std::move(name), AnimatorParameterType::Float};
  parameter.defaultFloat = defaultValue;
  return AddParameter(std::move(parameter));
}

AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
  AnimatorParameter parameter{std::move(name), AnimatorParameterType::Int};
  parameter.defaultInt = defaultValue;
  return AddParameter(std::move(parameter));
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
  AnimatorParameter parameter{std::move(name), AnimatorParameterType::Bool};
  parameter.defaultBool = defaultValue;
  return AddParameter(std::move(parameter));
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
  return AddParameter(AnimatorParameter{std::move(name), AnimatorParameterType::Trigger});
}

// The index is taken after the push, so the first state gets 0. It stays right because states are
// only ever appended.
AnimatorStateBuilder AnimatorController::AddState(std::string name, float length) {
  AnimatorState state;
  state.name = std::move(name);
  state.length = length;
  _states.push_back(std::move(state));
  return AnimatorStateBuilder(*this, _states.size() - 1);
}

AnimatorController& AnimatorController::setDefaultState(std::string name) {
  _defaultState = std::move(name);
  return *this;
}

// Neither name is looked up here, so a transition may be written before the states it joins.
AnimatorTransitionBuilder AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition transition;
  transition.from = std::move(from);
  transition.to = std::move(to);
  _transitions.push_back(std::move(transition));
  return AnimatorTransitionBuilder(*this, false, _transitions.size() - 1);
}

// `from` stays empty, and the index counts within the any-state list alone: after three ordinary
// transitions the first any-state one still has index 0.
AnimatorTransitionBuilder AnimatorController::AddAnyStateTransition(std::string to) {
  AnimatorTransition transition;
  transition.to = std::move(to);
  _anyStateTransitions.push_back(std::move(transition));
  return AnimatorTransitionBuilder(*this, true, _anyStateTransitions.size() - 1);
}

// A linear scan returning the first match, or null. The pointer goes straight into the vector: a
// later AddState may invalidate it, and AnimatorProgram subtracts the vector's start from it to
// get an index.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const auto& state : _states) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const auto& parameter : _parameters) {
    if (parameter.name == name) return &parameter;
  }
  return nullptr;
}

// --- builders ---------------------------------------------------------------------------------------

AnimatorState& AnimatorStateBuilder::state() {
  return _controller->_states[_index];
}

AnimatorStateBuilder& AnimatorStateBuilder::Loop(bool loop) {
  state().loop = loop;
  return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::Speed(float speed) {
  state().speed = speed;
  return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::SpeedParameter(std::string floatParameter) {
  state().speedParameter = std::move(floatParameter);
  return *this;
}

// Events are kept in call order with their times untouched; clamping and sorting happen in
// AnimatorProgram::Build.
AnimatorStateBuilder& AnimatorStateBuilder::Event(float normalizedTime, std::string functionName) {
  state().events.push_back(AnimationEvent{normalizedTime, std::move(functionName)});
  return *this;
}

AnimatorTransition& AnimatorTransitionBuilder::transition() {
  return _anyState ? _controller->_anyStateTransitions[_index] : _controller->_transitions[_index];
}

// The condition helpers below all end here. Each call adds a condition and replaces none, so
// Greater("Speed", 1).Less("Speed", 3) describes the range between 1 and 3.
AnimatorTransitionBuilder& AnimatorTransitionBuilder::Condition(AnimatorConditionMode mode,
                                                                std::string parameter, float threshold) {
  transition().conditions.push_back(AnimatorCondition{mode, std::move(parameter), threshold});
  return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::If(std::string parameter) {
  return Condition(AnimatorConditionMode::If, std::move(parameter), 0.0f);
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::IfNot(std::string parameter) {
  return Condition(AnimatorConditionMode::IfNot, std::move(parameter), 0.0f);
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::Greater(std::string parameter, float threshold) {
  return Condition(AnimatorConditionMode::Greater, std::move(parameter), threshold);
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::Less(std::string parameter, float threshold) {
  return Condition(AnimatorConditionMode::Less, std::move(parameter), threshold);
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::Equals(std::string parameter, int value) {
  return Condition(AnimatorConditionMode::Equals, std::move(parameter), static_cast<float>(value));
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::NotEqual(std::string parameter, int value) {
  return Condition(AnimatorConditionMode::NotEqual, std::move(parameter), static_cast<float>(value));
}

// The flag is what turns exit time on, so ExitTime(0) still counts as having one. A second call
// replaces the first.
AnimatorTransitionBuilder& AnimatorTransitionBuilder::ExitTime(float normalizedTime) {
  transition().hasExitTime = true;
  transition().exitTime = normalizedTime;
  return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::Offset(float normalizedTime) {
  transition().offset = normalizedTime;
  return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::CanTransitionToSelf(bool can) {
  transition().canTransitionToSelf = can;
  return *this;
}

}  // namespace burrow
