#pragma once
// Reads a stick timeline written as text, as a command line or a test gives it:
//
//   "0:0,-1;5:0,1;10:release"
//
// Steps are separated by ';' and each is `t:x,y` (from t seconds on the stick is held at x, y) or
// `t:release` (from t on it is let go). Times are seconds from the script's start: finite, 0 or
// more, and in the order written (equal times keep their order, so a hold and a release may share
// a frame). Each axis lies in -1..1; a pair such as 1,1 is brought onto the unit disc by the
// joystick, as a diagonal of keys is. Spaces around numbers and words are allowed, and so is one
// ';' after the last step. Anything else refuses the whole text, naming the step.

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/joystick_script.hpp"

namespace burrow {

// Either a script, or why the text is not one (`error`, naming the step as written).
struct JoystickScriptParse {
  std::optional<JoystickScript> script;
  std::string error;
};

class JoystickScriptParser {
 public:
  static JoystickScriptParse Parse(std::string_view text);
};

}  // namespace burrow
