/*
 * Presses a real button through the canvas and watches its scale or position frame by frame while
 * the animation component plays a tween on it. One kind swells the button as soon as the pointer
 * goes down, the other makes it hop once a click is complete. Whatever interrupts the tween, a
 * live button must come back to its exact resting values, so those are compared without tolerance.
 * The component sits on a scene object of its own and reaches the UI node through a reference,
 * which lets the node be destroyed first.
 */
#include "game/ui/button_animation_behaviour.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/log/log_capture.hpp"
#include "engine/ui/image.hpp"
#include "safe_area_fixture.hpp"

namespace burrow {
namespace {

// A HUD button built in code, pressed through the canvas like a player's finger.
class ButtonAnimationBehaviourTest : public test::SafeAreaFixture {
 protected:
  // The position of -300 is the rest height the hop test measures from. The click counter proves
  // that a press and release really reached the button.
  ButtonAnimationBehaviourTest() {
    UiNode& node = frontHud().CreateChild("UpgradeButton");
    node.Transform().anchoredPosition = {0.0f, -300.0f};
    node.Transform().sizeDelta = {200.0f, 80.0f};
    node.AddComponent<Image>();
    node.AddComponent<Button>().AddClickListener([this] { ++clicks; });
    button = &node;
    object = &engine.scene().CreateGameObject("UpgradeButton");
  }

  // The component is added first and given its type afterwards, so outside a scene build it has
  // already woken when the type changes.
  ButtonAnimationBehaviour& Animate(UIAnimationType type) {
    auto& animation = object->AddComponent<ButtonAnimationBehaviour>(button->Ref());
    animation.animationType = type;
    return animation;
  }
  glm::vec2 Centre() const { return canvas().CanvasToScreen(button->CanvasRect().Center()); }
  Canvas& canvas() const { return hud->canvas(); }
  float ScaleX() const { return button->Transform().localScale.x; }
  float PositionY() const { return button->Transform().anchoredPosition.y; }
  // Plays `seconds` of frames, returning the largest value `read` gave after each.
  template <typename Read>
  float PeakOver(float seconds, Read read) {
    // Starts far below anything read here; zero would hide the hop, whose heights are all around
    // -300.
    float peak = -1e9f;
    // Frames are counted at 60 a second, and the added half rounds to the nearest: 0.35 s gives 21
    // frames even if the float product falls just under.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
      Frame();
      peak = std::max(peak, read());
    }
    return peak;
  }

  UiNode* button = nullptr;
  GameObject* object = nullptr;
  int clicks = 0;
};

// The peak must pass 1.05 to show a visible swell and may not exceed 1.1 beyond float error.
TEST_F(ButtonAnimationBehaviourTest, PressSwellsTheButtonAndSpringsItBackExactly) {
  auto& animation = Animate(UIAnimationType::EXPAND_SCALE);
  canvas().PointerDown(Centre());
  EXPECT_TRUE(animation.RunningTween().IsActive()) << "the swell starts on the press, not the release";
  const float peak = PeakOver(0.35f, [this] { return ScaleX(); });
  EXPECT_GT(peak, 1.05f);
  EXPECT_LE(peak, 1.1f + 1e-4f);
  EXPECT_EQ(button->Transform().localScale, glm::vec3(1.0f));
  EXPECT_FALSE(animation.RunningTween().IsActive()) << "cleared once it completed";
  // Equality with an empty handle is stricter than being inactive: the component has let go of the
  // finished tween.
  EXPECT_EQ(animation.RunningTween(), Tween());
}

// The second press has to finish the running swell before it starts its own. Otherwise the new
// tween would take the half-swollen scale as its rest, and the button would end larger after each
// quick press.
TEST_F(ButtonAnimationBehaviourTest, PressingTwiceQuicklyRestartsFromTheNormalScale) {
  Animate(UIAnimationType::EXPAND_SCALE);
  canvas().Tap(Centre());
  for (int i = 0; i < 6; ++i) Frame();
  ASSERT_GT(ScaleX(), 1.01f) << "caught in the middle of the swell";
  canvas().PointerDown(Centre());
  EXPECT_FLOAT_EQ(ScaleX(), 1.0f) << "the first swell snapped to its end";
  PeakOver(0.35f, [this] { return ScaleX(); });
  EXPECT_EQ(button->Transform().localScale, glm::vec3(1.0f)) << "no growth left over from the first press";
}

// With the time scale at zero the hop can only move if its tween runs on unscaled time. From -300
// with a jump power of 20, the top must lie between -285 and -280.
TEST_F(ButtonAnimationBehaviourTest, ClickHopsTheButtonInPlaceEvenWhileTheGameIsPaused) {
  auto& animation = Animate(UIAnimationType::MOVE_UP);
  animation.jumpPower = 20.0f;
  engine.time().setTimeScale(0.0f);
  canvas().PointerDown(Centre());
  EXPECT_FALSE(animation.RunningTween().IsActive()) << "a hop waits for the click";
  canvas().PointerUp(Centre());
  ASSERT_EQ(clicks, 1);
  const float peak = PeakOver(0.35f, [this] { return PositionY(); });
  EXPECT_GT(peak, -300.0f + 15.0f);
  EXPECT_LE(peak, -300.0f + 20.0f + 1e-3f);
  EXPECT_EQ(button->Transform().anchoredPosition, glm::vec2(0.0f, -300.0f));
}

// The two switches are tried one at a time, with the pointer lifted between them so that the
// second press is a new one.
TEST_F(ButtonAnimationBehaviourTest, NothingPlaysWhenNotAnimatedOrDisabled) {
  auto& animation = Animate(UIAnimationType::EXPAND_SCALE);
  animation.isAnimated = false;
  canvas().PointerDown(Centre());
  EXPECT_FALSE(animation.RunningTween().IsActive());
  canvas().PointerUp(Centre());

  animation.isAnimated = true;
  animation.setEnabled(false);
  canvas().PointerDown(Centre());
  EXPECT_FALSE(animation.RunningTween().IsActive());
  EXPECT_EQ(ScaleX(), 1.0f);
}

// Nothing would carry the tween on to its end once the component is off, so the scale has to be
// back at one as soon as setEnabled returns, with no further frame played.
TEST_F(ButtonAnimationBehaviourTest, DisablingMidSwellSnapsToRest) {
  auto& animation = Animate(UIAnimationType::EXPAND_SCALE);
  canvas().PointerDown(Centre());
  for (int i = 0; i < 6; ++i) Frame();
  ASSERT_GT(ScaleX(), 1.01f);
  animation.setEnabled(false);
  EXPECT_EQ(button->Transform().localScale, glm::vec3(1.0f));
  EXPECT_FALSE(animation.RunningTween().IsActive());
}

TEST_F(ButtonAnimationBehaviourTest, AnimatesTheChosenNodeInsteadOfTheButton) {
  UiNode& icon = button->CreateChild("Icon");
  // As a prefab builds it: every value is set before the component wakes.
  engine.scene().BeginBuild();
  auto& animation = Animate(UIAnimationType::EXPAND_SCALE);
  animation.animatedTransform = icon.Ref();
  engine.scene().EndBuild();
  EXPECT_EQ(animation.AnimatedNode(), &icon);

  canvas().PointerDown(Centre());
  // The local scale is read, so a swell of the parent button could not pass for one of the icon.
  const float peak = PeakOver(0.1f, [&] { return icon.Transform().localScale.x; });
  EXPECT_GT(peak, 1.01f);
  EXPECT_EQ(ScaleX(), 1.0f) << "the button itself stays still";
}

// The reading is a constant; PeakOver serves only to play 21 frames, past the tween's normal end.
// The component must find its node gone, report null and drop the tween without writing to it.
TEST_F(ButtonAnimationBehaviourTest, AButtonDestroyedMidSwellLeavesTheTweenNothingToTouch) {
  auto& animation = Animate(UIAnimationType::EXPAND_SCALE);
  canvas().PointerDown(Centre());
  Frame();
  button->Destroy();
  PeakOver(0.35f, [] { return 0.0f; });
  EXPECT_EQ(animation.AnimatedNode(), nullptr);
  EXPECT_FALSE(animation.RunningTween().IsActive());
}

// The capture is created before the component because the warning comes while it is being added.
// The message names the scene object "Title", not the UI node "Label".
TEST_F(ButtonAnimationBehaviourTest, WithoutAButtonItWarnsAndStaysStill) {
  UiNode& label = frontHud().CreateChild("Label");
  LogCapture log;
  engine.scene().CreateGameObject("Title").AddComponent<ButtonAnimationBehaviour>(label.Ref());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Title: ButtonAnimationBehaviour has no button to listen to"));
}

}  // namespace
}  // namespace burrow
