#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/input/dynamic_joystick.hpp"
#include "engine/input/joystick_script.hpp"
#include "engine/log/log_capture.hpp"

namespace burrow {
namespace {

void ExpectAxes(const IJoystick& stick, float horizontal, float vertical) {
  EXPECT_NEAR(stick.horizontal(), horizontal, 1e-5f);
  EXPECT_NEAR(stick.vertical(), vertical, 1e-5f);
}

TEST(DynamicJoystickTest, FingerDeflectionScalesByHandleRadiusAndStaysInTheUnitDisc) {
  DynamicJoystick stick(100.0f);
  stick.PointerDown({300.0f, 400.0f});
  stick.BeginFrame();
  EXPECT_TRUE(stick.pressed());
  ExpectAxes(stick, 0.0f, 0.0f);

  stick.PointerDrag({350.0f, 400.0f});
  stick.BeginFrame();
  ExpectAxes(stick, 0.5f, 0.0f);

  stick.PointerDrag({300.0f, 320.0f});
  stick.BeginFrame();
  ExpectAxes(stick, 0.0f, -0.8f);

  // Far beyond the rim: full deflection along the drag, never more.
  stick.PointerDrag({300.0f + 600.0f, 400.0f + 800.0f});
  stick.BeginFrame();
  ExpectAxes(stick, 0.6f, 0.8f);
  EXPECT_LE(glm::length(stick.direction()), 1.0f + 1e-6f);
  // The base was dragged along, so the finger sits on the rim.
  EXPECT_NEAR(glm::length(stick.handlePosition() - stick.basePosition()), 100.0f, 1e-3f);
  EXPECT_NEAR(glm::length(glm::vec2(900.0f, 1200.0f) - stick.basePosition()), 100.0f, 1e-3f);

  // Turning back answers at once from the moved base, not from where the finger first landed.
  const glm::vec2 base = stick.basePosition();
  stick.PointerDrag(base + glm::vec2(-30.0f, 0.0f));
  stick.BeginFrame();
  ExpectAxes(stick, -0.3f, 0.0f);
}

TEST(DynamicJoystickTest, ReleaseLastsExactlyOneFrame) {
  DynamicJoystick stick;
  stick.BeginFrame();
  EXPECT_FALSE(stick.pressed());
  EXPECT_FALSE(stick.releasedThisFrame());

  stick.PointerDown({10.0f, 10.0f});
  stick.PointerDrag({60.0f, 10.0f});
  stick.BeginFrame();
  EXPECT_TRUE(stick.pressed());
  EXPECT_FALSE(stick.releasedThisFrame());

  stick.PointerUp();
  // Nothing changes for readers until the next frame begins.
  EXPECT_TRUE(stick.pressed());
  EXPECT_FALSE(stick.releasedThisFrame());
  stick.BeginFrame();
  EXPECT_FALSE(stick.pressed());
  EXPECT_TRUE(stick.releasedThisFrame());
  ExpectAxes(stick, 0.0f, 0.0f);
  stick.BeginFrame();
  EXPECT_FALSE(stick.releasedThisFrame());

  // A tap quicker than a frame still counts as a release in the next frame.
  stick.PointerDown({10.0f, 10.0f});
  stick.PointerUp();
  stick.BeginFrame();
  EXPECT_FALSE(stick.pressed());
  EXPECT_TRUE(stick.releasedThisFrame());
  stick.BeginFrame();
  EXPECT_FALSE(stick.releasedThisFrame());

  // An up without a down, or a drag without a down, is no input at all.
  stick.PointerUp();
  stick.PointerDrag({500.0f, 500.0f});
  stick.BeginFrame();
  EXPECT_FALSE(stick.releasedThisFrame());
  ExpectAxes(stick, 0.0f, 0.0f);
}

TEST(DynamicJoystickTest, KeysHoldTheStickAndAFingerWins) {
  DynamicJoystick stick(50.0f);
  struct Case {
    bool left, right, down, up;
    float horizontal, vertical;
  };
  const float diagonal = std::sqrt(0.5f);
  const Case cases[] = {
      {false, true, false, false, 1.0f, 0.0f},
      {true, false, false, false, -1.0f, 0.0f},
      {false, false, false, true, 0.0f, 1.0f},
      {false, true, false, true, diagonal, diagonal},  // clamped to the unit disc
      {true, true, true, false, 0.0f, -1.0f},          // opposite keys cancel
  };
  for (const Case& c : cases) {
    stick.SetHeldAxes(DynamicJoystick::KeyAxes(c.left, c.right, c.down, c.up), true);
    stick.BeginFrame();
    EXPECT_TRUE(stick.pressed());
    ExpectAxes(stick, c.horizontal, c.vertical);
  }

  stick.PointerDown({0.0f, 0.0f});
  stick.PointerDrag({-25.0f, 0.0f});
  stick.BeginFrame();
  ExpectAxes(stick, -0.5f, 0.0f);
  // Lifting the finger while a key is held is no release; the keys take over.
  stick.PointerUp();
  stick.BeginFrame();
  EXPECT_TRUE(stick.pressed());
  EXPECT_FALSE(stick.releasedThisFrame());
  ExpectAxes(stick, 0.0f, -1.0f);

  stick.SetHeldAxes({std::nanf(""), 7.0f}, true);
  stick.BeginFrame();
  ExpectAxes(stick, 0.0f, 1.0f);
  stick.SetHeldAxes({1.0f, 0.0f}, false);
  stick.BeginFrame();
  EXPECT_FALSE(stick.pressed());
  EXPECT_TRUE(stick.releasedThisFrame());
  ExpectAxes(stick, 0.0f, 0.0f);
}

TEST(DynamicJoystickTest, UnusableHandleRadiusFallsBackWithAWarning) {
  LogCapture log;
  DynamicJoystick stick(0.0f);
  EXPECT_FLOAT_EQ(stick.handleRadius(), DynamicJoystick::kDefaultHandleRadius);
  stick.setHandleRadius(std::nanf(""));
  stick.setHandleRadius(-4.0f);
  EXPECT_FLOAT_EQ(stick.handleRadius(), DynamicJoystick::kDefaultHandleRadius);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  stick.setHandleRadius(40.0f);
  stick.PointerDown({0.0f, 0.0f});
  stick.PointerDrag({0.0f, 20.0f});
  stick.BeginFrame();
  ExpectAxes(stick, 0.0f, 0.5f);
}

// Runs a headless frame loop at 60 frames per second and records what the game would read.
struct FrameReading {
  double time;
  bool pressed;
  bool released;
  float vertical;
};

std::vector<FrameReading> RunFrames(JoystickScript& script, DynamicJoystick& stick, int frames) {
  std::vector<FrameReading> readings;
  for (int frame = 1; frame <= frames; ++frame) {
    const double time = frame / 60.0;
    script.Advance(time, stick);
    stick.BeginFrame();
    readings.push_back({time, stick.pressed(), stick.releasedThisFrame(), stick.vertical()});
  }
  return readings;
}

TEST(JoystickScriptTest, TimelineDrivesTheStickFrameByFrame) {
  DynamicJoystick stick;
  JoystickScript script;
  // Written out of order on purpose: the timeline sorts itself.
  script.Release(1.0).Hold(0.5, {0.0f, 1.0f}).Hold(0.75, {0.0f, -0.5f});
  const std::vector<FrameReading> readings = RunFrames(script, stick, 90);
  int releases = 0;
  for (const FrameReading& r : readings) {
    SCOPED_TRACE(r.time);
    const bool held = r.time >= 0.5 && r.time < 1.0;
    EXPECT_EQ(r.pressed, held);
    if (r.time >= 0.5 && r.time < 0.75) {
      EXPECT_FLOAT_EQ(r.vertical, 1.0f);
    } else if (r.time >= 0.75 && r.time < 1.0) {
      EXPECT_FLOAT_EQ(r.vertical, -0.5f);
    }
    if (r.released) {
      ++releases;
      EXPECT_GE(r.time, 1.0);
      EXPECT_LT(r.time, 1.0 + 1.0 / 60.0);
    }
  }
  EXPECT_EQ(releases, 1);
  EXPECT_TRUE(script.finished());
}

TEST(JoystickScriptTest, AHoldAndReleaseWithinOneFrameStillReleases) {
  DynamicJoystick stick;
  JoystickScript script;
  script.Hold(0.101, {1.0f, 0.0f}).Release(0.102);
  const std::vector<FrameReading> readings = RunFrames(script, stick, 12);
  int releases = 0;
  for (const FrameReading& r : readings) {
    EXPECT_FALSE(r.pressed);
    releases += r.released ? 1 : 0;
  }
  EXPECT_EQ(releases, 1);

  // Steps at the same time keep their written order.
  DynamicJoystick other;
  JoystickScript same;
  same.Hold(0.0, {0.0f, 1.0f}).Release(0.0);
  same.Advance(0.0, other);
  other.BeginFrame();
  EXPECT_FALSE(other.pressed());
  EXPECT_TRUE(other.releasedThisFrame());
}

TEST(JoystickScriptTest, StepsWrittenForThePastComeNextAndRewindStartsOver) {
  DynamicJoystick stick;
  JoystickScript script;
  script.Hold(1.0, {0.0f, 1.0f});
  script.Advance(2.0, stick);
  script.Hold(0.5, {0.0f, -1.0f});  // already passed: fed at the next advance
  script.Release(3.0);
  script.Advance(2.5, stick);
  stick.BeginFrame();
  EXPECT_FLOAT_EQ(stick.vertical(), -1.0f);
  EXPECT_FALSE(script.finished());

  script.Rewind();
  EXPECT_FALSE(script.finished());
  script.Advance(10.0, stick);
  EXPECT_TRUE(script.finished());
  stick.BeginFrame();
  EXPECT_FALSE(stick.pressed());
}

}  // namespace
}  // namespace burrow
