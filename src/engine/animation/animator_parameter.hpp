#pragma once
// The named values a character's animation logic reads: speeds, flags, counters and one-shot
// triggers. Game code sets them by name (Animator::SetFloat("Movement", ...)); transitions test them.

#include <string>

namespace burrow {

// Values as the big engines number them, so tools and logs read the same.
enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// Name of a type for messages ("Float", "Int", "Bool", "Trigger").
const char* AnimatorParameterTypeName(AnimatorParameterType type);

// One parameter of a controller and the value it starts with (and returns to when the animator is
// reset). Only the default matching the type is read.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;  // bools only; a trigger always starts unset
};

// How a condition tests its parameter:
//   If / IfNot        bool is true / false; trigger is set / unset
//   Greater / Less    float or int strictly above / below the threshold
//   Equals / NotEqual int equal / not equal to the threshold (rounded to the nearest integer)
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

}  // namespace burrow
