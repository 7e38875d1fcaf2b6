#pragma once
// The state machine behind an Animator, built in code by the prefabs: parameters, states (one clip
// each: its length, whether it loops, its events, its playback speed) and the transitions between
// them. A controller is plain data; an Animator takes a copy and checks it (unknown names are
// reported and the faulty piece is left out).
//
//   AnimatorController controller("Hero");
//   controller.AddFloat("Movement").AddBool("IsAttacking").AddFloat("AttackSpeed", 1.0f);
//   controller.AddState("Idle", 2.0f).Loop();
//   controller.AddState("Attack", 1.3f).Loop().SpeedParameter("AttackSpeed").Event(0.45f, "AttackClipEvent");
//   controller.AddTransition("Idle", "Attack").If("IsAttacking");
//   controller.AddTransition("Attack", "Idle").IfNot("IsAttacking").ExitTime(1.0f);
//   controller.AddAnyStateTransition("Hurt").If("Hit");

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_event.hpp"
#include "engine/animation/animator_parameter.hpp"

namespace burrow {

struct AnimatorState {
  std::string name;
  // Clip length in seconds at speed 1; must be positive (a shorter one is raised to kMinLength).
  float length = 1.0f;
  // A looping state starts over at its end; a non-looping one holds its last frame, and its
  // normalised time keeps counting past 1.
  bool loop = false;
  // Fixed playback multiplier of the state.
  float speed = 1.0f;
  // Name of a float parameter that multiplies the speed (the attack speed stat); empty for none.
  std::string speedParameter;
  // Events at normalised times 0..1 (outside values are clamped), fired in time order.
  std::vector<AnimationEvent> events;

  static constexpr float kMinLength = 0.001f;
};

// A way out of a state. Without exit time it is taken on the first update where all conditions
// hold. With exit time it is taken only when the state's normalised time reaches exitTime and the
// conditions hold at that moment: an exit time below 1 comes round once per loop (0.9, 1.9, ...), one
// of 1 or more comes once. Taking a transition consumes the triggers its conditions test. Transitions
// are instantaneous (no blending): the destination starts at `offset` (normalised).
struct AnimatorTransition {
  std::string from;  // empty for any-state transitions
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float offset = 0.0f;
  // Any-state transitions only: whether it may restart the state it leads to while that state
  // plays. Off by default, so a transition on a bool does not restart its state every frame.
  bool canTransitionToSelf = false;
};

class AnimatorController;

// Fills in the state just added; valid while its controller lives (it holds the controller and the
// state's index, so adding more states does not invalidate it).
class AnimatorStateBuilder {
 public:
  AnimatorStateBuilder& Loop(bool loop = true);
  AnimatorStateBuilder& Speed(float speed);
  AnimatorStateBuilder& SpeedParameter(std::string floatParameter);
  AnimatorStateBuilder& Event(float normalizedTime, std::string functionName);

 private:
  friend class AnimatorController;
  AnimatorStateBuilder(AnimatorController& controller, size_t index)
      : _controller(&controller), _index(index) {}
  AnimatorState& state();
  AnimatorController* _controller;
  size_t _index;
};

// Adds conditions (all must hold) and timing to the transition just added; same validity as above.
class AnimatorTransitionBuilder {
 public:
  // Bool true, or trigger set / bool false, or trigger unset.
  AnimatorTransitionBuilder& If(std::string parameter);
  AnimatorTransitionBuilder& IfNot(std::string parameter);
  // Float or int strictly above / below the threshold.
  AnimatorTransitionBuilder& Greater(std::string parameter, float threshold);
  AnimatorTransitionBuilder& Less(std::string parameter, float threshold);
  // Int equal / not equal.
  AnimatorTransitionBuilder& Equals(std::string parameter, int value);
  AnimatorTransitionBuilder& NotEqual(std::string parameter, int value);
  AnimatorTransitionBuilder& ExitTime(float normalizedTime);
  AnimatorTransitionBuilder& Offset(float normalizedTime);
  AnimatorTransitionBuilder& CanTransitionToSelf(bool can = true);

 private:
  friend class AnimatorController;
  AnimatorTransitionBuilder(AnimatorController& controller, bool anyState, size_t index)
      : _controller(&controller), _anyState(anyState), _index(index) {}
  AnimatorTransition& transition();
  AnimatorTransitionBuilder& Condition(AnimatorConditionMode mode, std::string parameter, float threshold);
  AnimatorController* _controller;
  bool _anyState;
  size_t _index;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "AnimatorController") : _name(std::move(name)) {}

  const std::string& name() const { return _name; }

  // Parameters; a name used twice keeps the first (the animator reports it).
  AnimatorController& AddParameter(AnimatorParameter parameter);
  AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);
  AnimatorController& AddInt(std::string name, int defaultValue = 0);
  AnimatorController& AddBool(std::string name, bool defaultValue = false);
  AnimatorController& AddTrigger(std::string name);

  // A state playing a clip of `length` seconds (not looping unless told). States keep the order
  // added; the first one is the default (entry) state unless set otherwise.
  AnimatorStateBuilder AddState(std::string name, float length);
  AnimatorController& setDefaultState(std::string name);

  // Transitions are tried in the order added: any-state ones first, then the current state's.
  AnimatorTransitionBuilder AddTransition(std::string from, std::string to);
  AnimatorTransitionBuilder AddAnyStateTransition(std::string to);

  const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
  const std::vector<AnimatorState>& states() const { return _states; }
  const std::vector<AnimatorTransition>& transitions() const { return _transitions; }
  const std::vector<AnimatorTransition>& anyStateTransitions() const { return _anyStateTransitions; }
  // Empty when the first state is the default.
  const std::string& defaultState() const { return _defaultState; }

  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorParameter* FindParameter(std::string_view name) const;

 private:
  friend class AnimatorStateBuilder;
  friend class AnimatorTransitionBuilder;

  std::string _name;
  std::vector<AnimatorParameter> _parameters;
  std::vector<AnimatorState> _states;
  std::vector<AnimatorTransition> _transitions;
  std::vector<AnimatorTransition> _anyStateTransitions;
  std::string _defaultState;
};

}  // namespace burrow
