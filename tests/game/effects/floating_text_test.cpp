/*
 * Plays the floating texts, a plain bubble and a level-up badge, from set-up to destruction and
 * checks text, place, pop, rise and fade at chosen frames. FloatingText builds the object, Setup
 * attaches and starts it, and a Widgets value then reads the animated nodes as frames pass. The
 * remaining tests spoil one field and expect a warning, no running sequence and an object that is
 * gone a frame later.
 */
#include <limits>

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "engine/log/log_capture.hpp"
#include "game/effects/bubble_controller.hpp"
#include "game/effects/level_up_controller.hpp"

namespace burrow {
namespace {

// What a floating text's widgets look like at one moment.
template <typename T>
struct Widgets {
  // Takes raw pointers out of the refs, so create it after Setup has filled them and do not read
  // it once the effect is destroyed. The readers ask the nodes on each call, so one instance
  // follows the whole animation.
  explicit Widgets(const T& effect)
      : group(effect._fadingGroup.Get()), wrapper(effect._wrapper.Get()), label(effect._label.Get()) {}
  // The fade acts on the group, while scale and rise act on the wrapper inside it.
  float Alpha() const { return group->template GetComponent<CanvasGroup>()->Alpha(); }
  float Scale() const { return wrapper->Transform().localScale.x; }
  float Y() const { return wrapper->Transform().anchoredPosition.y; }
  const std::string& Text() const { return label->template GetComponent<TextLabel>()->Text(); }
  UiNode* group;
  UiNode* wrapper;
  UiNode* label;
};

using BubbleControllerTest = test::EffectsFixture;

TEST_F(BubbleControllerTest, ShowsTheTextWhereItWasAskedUnderTheLayer) {
  auto& bubble = FloatingText<BubbleController>("DamageBubble");
  bubble.Setup(rearHud(), {120.0f, 300.0f}, "13");
  const Widgets w(bubble);
  ASSERT_NE(w.label, nullptr) << "the widgets are made on set-up";
  EXPECT_EQ(w.Text(), "13");
  // The group's parent is the root that EffectUiRoot passed to the builder. The root carries the
  // requested position and the wrapper the animated one, so the rise never overwrites the
  // placement.
  UiNode* root = w.group->Parent();
  EXPECT_EQ(root->Parent(), &rearHud());
  EXPECT_EQ(root->Transform().anchoredPosition, glm::vec2(120.0f, 300.0f));
  EXPECT_EQ(w.Scale(), 0.0f) << "it pops in from nothing";
  EXPECT_EQ(w.Alpha(), 1.0f);
  Advance(BubbleController::POP_DURATION);
  EXPECT_FLOAT_EQ(w.Scale(), 1.0f) << "full size once the pop is over";
}

TEST_F(BubbleControllerTest, RisesAndFadesFromPointSixAndIsGoneAfterOneSecond) {
  auto& bubble = FloatingText<BubbleController>();
  // Taken before set-up so that the test can ask about the object after it has been destroyed,
  // when the bubble reference is no longer usable.
  const Ref<GameObject> object(&bubble.gameObject());
  bubble.Setup(rearHud(), {0.0f, 0.0f}, "+5");
  const Widgets w(bubble);
  const UiRef root = w.group->Parent()->Ref();
  Advance(0.6f);
  EXPECT_EQ(w.Alpha(), 1.0f) << "no fade before 0.6 s";
  Frame();
  EXPECT_LT(w.Alpha(), 1.0f) << "fading right after 0.6 s";
  EXPECT_GT(w.Alpha(), 0.9f);
  EXPECT_GT(w.Y(), 50.0f);
  EXPECT_LT(w.Y(), 100.0f);
  // 36 frames and one more have run; these 22 make 59, so the next Frame() is the 60th and
  // completes the second.
  Advance(0.4f - 2 * kFrame);
  ASSERT_TRUE(object) << "still there one frame before a second";
  EXPECT_GT(w.Alpha(), 0.0f);
  Frame();
  EXPECT_FALSE(object) << "destroyed one second after set-up";
  // The root may be freed already or only marked for destruction at this point; both count as
  // gone.
  ASSERT_TRUE(!root || root.Get()->IsPendingDestroy()) << "its widgets go with it";
  Frame();
  EXPECT_FALSE(root) << "freed by the canvas's next flush";
}

TEST_F(BubbleControllerTest, BrokenWidgetsAreNamedAndTheBubbleSkipped) {
  LogCapture log;
  auto& bubble = FloatingText<BubbleController>("XpBubble");
  const Ref<GameObject> object(&bubble.gameObject());
  // The builder fills the widgets on set-up; a label that is gone by then is a broken prefab.
  bubble.gameObject().GetComponent<EffectUiRoot>()->AttachTo(rearHud());
  // AttachTo has already run the builder, so the cleared label stays empty when Setup looks at it.
  bubble._label = UiRef();
  bubble.Setup(rearHud(), {0.0f, 0.0f}, "7");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "XpBubble: BubbleController field _label"));
  EXPECT_FALSE(bubble.RunningSequence().IsActive());
  Frame();
  EXPECT_FALSE(object) << "nothing is left hanging on the HUD";
}

using LevelUpControllerTest = test::EffectsFixture;

TEST_F(LevelUpControllerTest, ShowsTheLevelAndFollowsItsTimings) {
  auto& badge = FloatingText<LevelUpController>("LevelUpBadge");
  const Ref<GameObject> object(&badge.gameObject());
  badge.Setup(frontHud(), {10.0f, 20.0f}, 7);
  const Widgets w(badge);
  EXPECT_EQ(w.Text(), "Lv.7");
  EXPECT_EQ(w.wrapper->Transform().anchoredPosition, glm::vec2(0.0f, 4.0f)) << "starts yOffset up";
  EXPECT_EQ(w.Scale(), 0.0f);
  // Read after Setup, which has added the offset of 4 to the field.
  EXPECT_FLOAT_EQ(badge.tweenYMovement, 104.0f) << "the rise grows by the offset";
  Advance(0.1f);
  EXPECT_FLOAT_EQ(w.Scale(), 1.0f) << "popped in over a tenth of the tween";
  Advance(0.5f);
  EXPECT_EQ(w.Alpha(), 1.0f) << "no fade before fadeOutDelay";
  Advance(0.2f);
  EXPECT_EQ(w.Alpha(), 0.0f) << "faded out over fadeOutDuration";
  ASSERT_TRUE(object);
  // 6, 30 and 12 frames have passed; these 11 make 59, leaving the last frame of the one-second
  // tween for the Frame() below.
  Advance(0.2f - kFrame);
  ASSERT_TRUE(object) << "the rise still runs";
  EXPECT_GT(w.Y(), 100.0f);
  Frame();
  EXPECT_FALSE(object) << "destroyed at the end of tweenDuration";
}

TEST_F(LevelUpControllerTest, NotANumberDurationIsNamedAndTheBadgeSkipped) {
  LogCapture log;
  auto& badge = FloatingText<LevelUpController>("LevelUpBadge");
  const Ref<GameObject> object(&badge.gameObject());
  // One bad timing is enough to drop the whole badge, even though its other fields are usable.
  badge.fadeOutDuration = std::numeric_limits<float>::quiet_NaN();
  badge.Setup(frontHud(), {0.0f, 0.0f}, 3);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "LevelUpBadge: LevelUpController field fadeOutDuration is nan"));
  EXPECT_FALSE(badge.RunningSequence().IsActive());
  Frame();
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace burrow
