// The countdown over a drop reads the way a timer does, and follows the model as it ticks.

#include <gtest/gtest.h>

#include <string>

#include "game/hero_drops/hero_drop_model.hpp"
#include "hero_drop_fixture.hpp"
#include "support/case_name.hpp"

namespace burrow::test {
namespace {

struct CountdownCase {
  const char* what;
  float timeLeft;
  const char* text;
};

class HeroDropCountdownTest : public HeroDropFixture, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(HeroDropCountdownTest, TheViewOverTheDropShowsTheTimeLeft) {
  Start();
  Carry("Scrap", 5);
  drops->SpawnDrop(glm::vec3(0.0f), false, GetParam().timeLeft);
  // Frames without the drop system's update: the object and then its view are made, and the
  // countdown still holds exactly the case's time.
  engine.Tick(kDropFrame);
  engine.Tick(kDropFrame);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(Countdown(*added.front()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Countdowns, HeroDropCountdownTest,
                         ::testing::Values(CountdownCase{"a full minute", 60.0f, "1m"},
                                           CountdownCase{"just under a minute", 59.5f, "59s"},
                                           CountdownCase{"under a second", 0.4f, "0s"}),
                         NameFromWhat{});

TEST_F(HeroDropFixture, TheCountdownFollowsEveryTickAndItsViewGoesBackWithTheDrop) {
  Start(60.0f);
  Carry("Scrap", 5);
  Die();
  RunFor(1.5f);
  ASSERT_EQ(added.size(), 1u);
  HeroDropController& drop = *added.front();
  EXPECT_EQ(Countdown(drop), "58s");
  GameObject* view = drop.HeroDropView();
  ASSERT_NE(view, nullptr);
  drop.Interact();
  Frame();
  EXPECT_FALSE(view->activeSelf()) << "the countdown is handed back to the canvas with its drop";
  EXPECT_EQ(context.GetInstanceByType<CanvasSystem>()->PooledCount(HeroDropController::kDefaultViewAddress,
                                                                   HudLayer::Rear),
            1);
}

TEST(HeroDropModelTest, RunsOutAtZeroAndAFreedOneStaysFree) {
  HeroDropModel model(1.0f, {});
  model.Tick(0.5f);
  EXPECT_FALSE(model.IsFree().Value());
  model.Tick(0.5f);
  EXPECT_TRUE(model.IsFree().Value()) << "exactly 0 left is run out";

  HeroDropModel freed(60.0f, {});
  freed.Free();
  freed.Tick(0.1f);
  EXPECT_TRUE(freed.IsFree().Value());
  EXPECT_FLOAT_EQ(freed.TimeLeft().Value(), 59.9f);
}

}  // namespace
}  // namespace burrow::test
