#pragma once
// A controller checked and compiled into the form an Animator plays: names resolved to indices,
// events sorted, faulty pieces left out (each fault logged once, with the controller's name). It
// never changes once made, so every animator playing the same controller shares one: a thousand
// enemies read one copy of their state machine, hot in the cache, instead of a thousand.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.hpp"

namespace burrow {

class AnimatorProgram {
 public:
  struct Condition {
    AnimatorConditionMode mode;
    int parameter;
    AnimatorParameterType type;  // the parameter's, so testing never looks it up
    float threshold;
  };
  struct Transition {
    int to;
    std::vector<Condition> conditions;
    bool hasExitTime;
    double exitTime;
    double offset;
    bool canTransitionToSelf;
  };
  struct State {
    double length = 1.0;
    bool loop = false;
    float speed = 1.0f;
    int speedParameter = -1;
    std::vector<AnimationEvent> events;  // sorted by time
    std::vector<Transition> transitions;
  };

  static std::shared_ptr<const AnimatorProgram> Compile(AnimatorController controller);

  const AnimatorController& controller() const { return _controller; }
  const std::vector<State>& states() const { return _states; }
  const std::vector<Transition>& anyStateTransitions() const { return _anyState; }
  int defaultState() const { return _defaultState; }
  // The index of a parameter (the first of that name), or -1.
  int ParameterIndex(std::string_view name) const;

 private:
  explicit AnimatorProgram(AnimatorController controller) : _controller(std::move(controller)) {}
  void Build();

  AnimatorController _controller;
  std::vector<State> _states;
  std::vector<Transition> _anyState;
  int _defaultState = 0;
};

}  // namespace burrow
