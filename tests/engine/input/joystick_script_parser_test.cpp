/*
 * Checks how a joystick timeline written as text becomes a script, or is refused with one exact
 * message. Two tables of texts feed two parameterized tests, one comparing the parsed steps and
 * one comparing the error. The result is all or nothing: either a script and an empty error, or an
 * error and no script. A last test plays a parsed script through a DynamicJoystick to show that
 * the steps act on the stick as well as compare equal.
 */
#include "engine/input/joystick_script_parser.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.hpp"

namespace burrow {
namespace {

using Steps = std::vector<JoystickScriptStep>;

// Builds an expected step that keeps the stick held at the given axes from that time on.
JoystickScriptStep Hold(double time, float x, float y) {
  return {time, {x, y}, true};
}
// Builds an expected release: not held, with both axes at zero, which the test compares too.
JoystickScriptStep Let(double time) {
  return {time, {0.0f, 0.0f}, false};
}

// One text that must parse, with the steps expected from it; what describes the case and is the
// source of its test name.
struct GoodText {
  const char* what;
  const char* text;
  Steps steps;
};

class JoystickScriptParserGoodTest : public ::testing::TestWithParam<GoodText> {};

TEST_P(JoystickScriptParserGoodTest, ReadsEveryStepInOrder) {
  const JoystickScriptParse parsed = JoystickScriptParser::Parse(GetParam().text);
  // Stops here on failure, because the script is dereferenced below; the parser's message then
  // explains why.
  ASSERT_TRUE(parsed.script) << parsed.error;
  EXPECT_TRUE(parsed.error.empty());
  const Steps& steps = parsed.script->steps();
  // A wrong count must end the test before the loop indexes both lists.
  ASSERT_EQ(steps.size(), GetParam().steps.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(steps[i].time, GetParam().steps[i].time);
    // Exact comparison works because the table's axes, such as 0.5 and -0.75, have exact binary
    // forms.
    EXPECT_EQ(steps[i].axes, GetParam().steps[i].axes);
    EXPECT_EQ(steps[i].held, GetParam().steps[i].held);
  }
}

// Pins what the grammar tolerates: an explicit plus sign, an exponent (1e1 is 10), spaces around
// parts and one trailing separator. Axes of exactly -1 and 1 are in range, and two steps may share
// a time, in which case their written order is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, JoystickScriptParserGoodTest,
    ::testing::Values(
        GoodText{"hold, turn, release", "0:0,-1;5:0,1;10:release", {Hold(0, 0, -1), Hold(5, 0, 1), Let(10)}},
        GoodText{"fractions and signs", "0.25:+0.5,-0.75;1.5:release", {Hold(0.25, 0.5f, -0.75f), Let(1.5)}},
        GoodText{"the corners of the range", "0:-1,1;0:1,-1", {Hold(0, -1, 1), Hold(0, 1, -1)}},
        GoodText{"a hold and a release at one time", "2:1,0;2:release", {Hold(2, 1, 0), Let(2)}},
        GoodText{"release alone", "3:release", {Let(3)}},
        GoodText{"spaces around parts", " 0 : 1 , 0 ; 4 : release ", {Hold(0, 1, 0), Let(4)}},
        GoodText{"one trailing separator", "0:0,1;", {Hold(0, 0, 1)}},
        GoodText{"exponent notation", "1e1:release", {Let(10)}}),
    test::NameFromWhat());

struct BadText {
  const char* what;
  const char* text;
  const char* error;  // the whole message
};

class JoystickScriptParserBadTest : public ::testing::TestWithParam<BadText> {};

TEST_P(JoystickScriptParserBadTest, RefusesTheWholeTextNamingTheStep) {
  const JoystickScriptParse parsed = JoystickScriptParser::Parse(GetParam().text);
  // One bad step rejects the whole text, even when good steps come before it, as in "0:0,1;5:0".
  EXPECT_FALSE(parsed.script);
  EXPECT_EQ(parsed.error, GetParam().error);
}

// Step numbers in messages count from 1. One trailing separator is forgiven, so "0:0,1;;" still
// has an empty step 2, while ";" alone counts as no steps. NaN needs its own rows because it
// compares false with both limits, so a plain test for below -1 or above 1 would let it pass. Text
// must already be in time order, unlike a script built in code, which sorts its steps.
INSTANTIATE_TEST_SUITE_P(
    Texts, JoystickScriptParserBadTest,
    ::testing::Values(
        BadText{"one axis", "0:0,1;5:0", "step '5:0' is not t:x,y or t:release"},
        BadText{"three axes", "0:0,1,1", "step '0:0,1,1' is not t:x,y or t:release"},
        BadText{"no time", ":0,1", "step ':0,1' is not t:x,y or t:release"},
        BadText{"no colon", "5", "step '5' is not t:x,y or t:release"},
        BadText{"two colons", "1:2:release", "step '1:2:release' is not t:x,y or t:release"},
        BadText{"a word for a time", "soon:release", "step 'soon:release' is not t:x,y or t:release"},
        BadText{"trailing text after a number", "1s:release", "step '1s:release' is not t:x,y or t:release"},
        BadText{"a misspelt release", "4:Release", "step '4:Release' is not t:x,y or t:release"},
        BadText{"hexadecimal", "0x10:release", "step '0x10:release' is not t:x,y or t:release"},
        BadText{"plus then minus", "0:+-1,0", "step '0:+-1,0' is not t:x,y or t:release"},
        BadText{"negative time", "-1:0,1",
                "step '-1:0,1' is at a negative time: times count seconds from the start"},
        BadText{"infinite time", "inf:release",
                "step 'inf:release' has a time that is not a finite number of seconds"},
        BadText{"time past the double range", "1e400:release",
                "step '1e400:release' has a time that is not a finite number of seconds"},
        BadText{"nan time", "nan:0,0", "step 'nan:0,0' has a time that is not a finite number of seconds"},
        BadText{"axis beyond one", "0:1.5,0", "step '0:1.5,0' has an axis outside -1..1"},
        BadText{"axis below minus one", "0:0,-2", "step '0:0,-2' has an axis outside -1..1"},
        BadText{"nan axis", "0:nan,0", "step '0:nan,0' has an axis outside -1..1"},
        BadText{"infinite axis", "0:0,-inf", "step '0:0,-inf' has an axis outside -1..1"},
        BadText{
            "times out of order", "5:0,1;3:release",
            "step '3:release' comes before step '5:0,1' written ahead of it: write the steps in time order"},
        BadText{"empty text", "", "no steps: give t:x,y or t:release steps separated by ';'"},
        BadText{"spaces only", "   ", "no steps: give t:x,y or t:release steps separated by ';'"},
        BadText{"a separator alone", ";", "no steps: give t:x,y or t:release steps separated by ';'"},
        BadText{"an empty step between two", "0:0,1;;5:release",
                "step 2 is empty: steps are t:x,y or t:release separated by ';'"},
        BadText{"two trailing separators", "0:0,1;;",
                "step 2 is empty: steps are t:x,y or t:release separated by ';'"},
        BadText{"a leading separator", ";0:0,1",
                "step 1 is empty: steps are t:x,y or t:release separated by ';'"}),
    test::NameFromWhat());

// The parsed script plays like one written in code: held from its time, let go at the release.
TEST(JoystickScriptParserTest, AParsedScriptDrivesTheJoystick) {
  JoystickScriptParse parsed = JoystickScriptParser::Parse("0:0,-1;0.5:1,1;1:release");
  ASSERT_TRUE(parsed.script) << parsed.error;
  DynamicJoystick joystick;
  // Advance feeds the steps that are due, and BeginFrame then makes them visible to readers.
  // Without the second call the checks would see the previous frame.
  const auto frame = [&](double time) {
    parsed.script->Advance(time, joystick);
    joystick.BeginFrame();
  };
  // A step is due at its own time, so the hold at 0 already counts in a frame at time 0.
  frame(0.0);
  EXPECT_TRUE(joystick.pressed());
  EXPECT_EQ(joystick.direction(), glm::vec2(0.0f, -1.0f));
  frame(0.6);
  // The axes (1, 1) have length 1.41421356, and dividing by it gives 0.70710678 each.
  EXPECT_NEAR(joystick.horizontal(), 0.70710678f, 1e-6f) << "a diagonal is brought onto the unit disc";
  EXPECT_NEAR(joystick.vertical(), 0.70710678f, 1e-6f);
  frame(1.0);
  EXPECT_FALSE(joystick.pressed());
  EXPECT_TRUE(joystick.releasedThisFrame());
  EXPECT_TRUE(parsed.script->finished());
}

}  // namespace
}  // namespace burrow
