/*
 * Turns the text of a stick timeline into a JoystickScript, or into a message saying why it was
 * refused. Parse cuts the text at ';', ReadStep turns a piece into a checked Step, and Parse then
 * hands it to the script as a hold or a release. The first bad step ends the work, and the partly
 * filled script is dropped. The pieces are views into the caller's text, so that text must stay
 * alive until Parse returns.
 */
#include "engine/input/joystick_script_parser.hpp"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <glm/vec2.hpp>

namespace burrow {
namespace {

constexpr std::string_view kReleaseWord = "release";
constexpr std::string_view kSpaces = " \t\r\n";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kSpaces);
  return text.substr(first, last - first + 1);
}

// Gives at least one part even for empty text, which is why Parse may look at steps[0] and
// steps.back() unchecked. Empty parts are kept: "a;;b" gives "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// A number with nothing before or after it (spaces aside). A number too large for a double reads
// as infinite, so it is refused as one rather than as "not a number".
std::optional<double> ReadNumber(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);  // from_chars takes '-' but not '+'
    // Without this, "+-1" would lose its plus and read as -1.
    if (!text.empty() && text[0] == '-') return std::nullopt;
  }
  // A lone "+" also ends here.
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // Checked before the range error, so "1e999x" is refused as malformed rather than read as
  // infinite.
  if (at != end) return std::nullopt;
  // Infinity fails both the axis range and the finite-time check in ReadStep, which then word the
  // refusal.
  if (error == std::errc::result_out_of_range) return HUGE_VAL;
  if (error != std::errc()) return std::nullopt;
  return value;
}

bool IsAxis(double value) {
  return value >= -1.0 && value <= 1.0;  // false for NaN
}

struct Step {
  double time = 0.0;
  std::optional<glm::vec2> axes;  // absent: let go
};

// One step, or the reason it is refused.
std::optional<Step> ReadStep(std::string_view step, std::string& error) {
  const std::string shape = fmt::format("step '{0}' is not t:x,y or t:release", step);
  const std::vector<std::string_view> halves = Split(step, ':');
  if (halves.size() != 2) {
    error = shape;
    return std::nullopt;
  }
  const std::optional<double> time = ReadNumber(halves[0]);
  if (!time) {
    error = shape;
    return std::nullopt;
  }
  Step read{*time, std::nullopt};
  const std::string_view action = Trim(halves[1]);
  if (action != kReleaseWord) {
    const std::vector<std::string_view> axes = Split(action, ',');
    // The count is tested before indexing; "1,2,3" has three parts, so x and y stay empty and the
    // shape message is given.
    const std::optional<double> x = axes.size() == 2 ? ReadNumber(axes[0]) : std::nullopt;
    const std::optional<double> y = axes.size() == 2 ? ReadNumber(axes[1]) : std::nullopt;
    if (!x || !y) {
      error = shape;
      return std::nullopt;
    }
    if (!IsAxis(*x) || !IsAxis(*y)) {
      error = fmt::format("step '{0}' has an axis outside -1..1", step);
      return std::nullopt;
    }
    read.axes = glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
  }
  // from_chars also reads "inf" and "nan". NaN has to stop here because it is not less than any
  // number, so it would pass the negative test below and the order test in Parse.
  if (!std::isfinite(read.time)) {
    error = fmt::format("step '{0}' has a time that is not a finite number of seconds", step);
    return std::nullopt;
  }
  if (read.time < 0.0) {
    error = fmt::format("step '{0}' is at a negative time: times count seconds from the start", step);
    return std::nullopt;
  }
  return read;
}

JoystickScriptParse Refuse(std::string error) {
  return JoystickScriptParse{std::nullopt, std::move(error)};
}

}  // namespace

JoystickScriptParse JoystickScriptParser::Parse(std::string_view text) {
  std::vector<std::string_view> steps = Split(text, ';');
  // One ';' after the last step is how lists built by scripts often end.
  if (steps.size() > 1 && Trim(steps.back()).empty()) steps.pop_back();
  // Both "" and ";" leave one blank step here, while ";;" leaves two and is reported as step 1
  // being empty.
  if (steps.size() == 1 && Trim(steps[0]).empty()) {
    return Refuse("no steps: give t:x,y or t:release steps separated by ';'");
  }

  JoystickScript script;
  std::string_view previous;
  double previousTime = 0.0;
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string_view step = Trim(steps[i]);
    if (step.empty()) {
      return Refuse(fmt::format("step {0} is empty: steps are t:x,y or t:release separated by ';'", i + 1));
    }
    std::string error;
    const std::optional<Step> read = ReadStep(step, error);
    if (!read) return Refuse(std::move(error));
    // Out of order is nearly always a typo in a time; played sorted it would do something else
    // than the text reads.
    if (i > 0 && read->time < previousTime) {
      return Refuse(
          fmt::format("step '{0}' comes before step '{1}' written ahead of it: write the steps in "
                      "time order",
                      step, previous));
    }
    if (read->axes) {
      script.Hold(read->time, *read->axes);
    } else {
      script.Release(read->time);
    }
    previous = step;
    previousTime = read->time;
  }
  return JoystickScriptParse{std::move(script), {}};
}

}  // namespace burrow
