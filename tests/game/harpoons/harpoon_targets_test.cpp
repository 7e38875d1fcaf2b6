// Which enemies a launcher keeps and which it takes: the horde only, alive, by distance from the
// rope source; the first in the enemy system's order when there are more than hooks.
#include <gtest/gtest.h>

#include <vector>

#include "harpoon_world.hpp"

namespace burrow::test {
namespace {

// Checks target choice at two levels. Some tests ask the launcher's IsValidTarget directly, once
// as for a new target and once as for one already hooked; others switch the launcher on, run
// frames and read which enemy each hook holds. The default range of 1.5 to 7 and the tolerance of
// 1.5 from HarpoonWorld decide the distances used.
struct ReachCase {
  float distance;
  bool existing;
  bool valid;
};

// Nearest 1.5, farthest 7, tolerance 1.5.
TEST(HarpoonTargetTest, NewTargetsNeedTheRangeHookedOnesOnlyTheFarthestPlusTolerance) {
  HarpoonWorld world;
  HarpoonController& launcher = world.AddLauncher();
  // Both ends of each range are included. A new target fits from 1.5 to 7; a hooked one has no
  // nearest limit, so 0.2 is kept, and is held up to 7 + 1.5 = 8.5 but not at 8.51.
  const ReachCase cases[] = {{1.4f, false, false},  {1.5f, false, true}, {7.0f, false, true},
                             {7.01f, false, false}, {0.2f, true, true},  {8.5f, true, true},
                             {8.51f, true, false}};
  for (const ReachCase& reach : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << reach.distance
                                    << (reach.existing ? " hooked" : " new"));
    EnemyController& crawler = world.AddEnemy("crawler", {reach.distance, 0.0f, 0.0f});
    // Measured to the target point, placed exactly (the agent's place is snapped to the mesh).
    GameObject& point = world.engine.scene().CreateGameObject("TargetPoint");
    point.transform().setPosition({reach.distance, 0.0f, 0.0f});
    crawler._targetPoint = Ref<Transform>(&point.transform());
    EXPECT_EQ(launcher.IsValidTarget(crawler, reach.existing), reach.valid);
  }
}

TEST(HarpoonTargetTest, EnemiesOnFootAndDeadOnesAreNeverHooked) {
  HarpoonWorld world;
  HarpoonController& launcher = world.AddLauncher();
  // At distance 3 the scrapper is well within range, so its Foot combat type is all that can rule
  // it out.
  EnemyController& scrapper = world.AddEnemy("scrapper", {3.0f, 0.0f, 0.0f});
  EnemyController& crawler = world.AddEnemy("crawler", {0.0f, 0.0f, 3.0f});
  // 100 damage against 30 health kills the crawler, leaving its state as the only reason to refuse
  // it.
  crawler.Model()->Damage(100.0f, DamageSource::Hero);
  for (bool existing : {false, true}) {
    EXPECT_FALSE(launcher.IsValidTarget(scrapper, existing));
    EXPECT_FALSE(launcher.IsValidTarget(crawler, existing));
  }
  launcher.SetActive(true);
  world.Frame();
  EXPECT_FALSE(launcher.Hooks().front()->HasTarget());
}

TEST(HarpoonTargetTest, MoreEnemiesThanHooksGoInTheEnemySystemsOrderAndAFreedHookIsReaimedAtOnce) {
  HarpoonWorld world;
  world.provider.Set("count", 2.0f);
  HarpoonController& launcher = world.AddLauncher();
  EnemyController& first = world.AddEnemy("crawler", {3.0f, 0.0f, 0.0f});
  EnemyController& second = world.AddEnemy("crawler", {0.0f, 0.0f, 4.0f});
  EnemyController& third = world.AddEnemy("crawler", {-5.0f, 0.0f, 0.0f});
  // The expectations below rest on the enemy system listing enemies in the order they were added,
  // so that is settled first.
  ASSERT_EQ(world.Enemies().AllEnemies(), (std::vector<EnemyController*>{&first, &second, &third}));
  launcher.SetActive(true);
  world.Frame();
  ASSERT_EQ(launcher.Hooks().size(), 2u);
  EXPECT_EQ(launcher.Hooks()[0]->Target(), &first);
  EXPECT_EQ(launcher.Hooks()[1]->Target(), &second);

  // The death frees hook 0 while the third crawler, in range at 5, has no hook. Letting go and
  // aiming again must both happen within the single frame that follows.
  first.Model()->Damage(100.0f, DamageSource::Hero);
  world.Frame();
  EXPECT_EQ(launcher.Hooks()[0]->Target(), &third) << "re-aimed in the frame it was freed";
  EXPECT_EQ(launcher.Hooks()[1]->Target(), &second) << "a hooked enemy keeps its hook";
}

TEST(HarpoonTargetTest, AnEnemyGetsOneHookHoweverManyAreIdle) {
  HarpoonWorld world;
  world.provider.Set("count", 3.0f);
  HarpoonController& launcher = world.AddLauncher();
  EnemyController& crawler = world.AddEnemy("crawler", {3.0f, 0.0f, 0.0f});
  launcher.SetActive(true);
  // Ten frames give the two idle hooks repeated chances to pick the crawler that is already taken.
  world.Play(0.1f);
  int hooked = 0;
  for (const auto& hook : launcher.Hooks()) hooked += hook->Target() == &crawler ? 1 : 0;
  EXPECT_EQ(hooked, 1);
}

TEST(HarpoonTargetTest, AnEnemyDraggedOutOfReachIsLetGoThatFrame) {
  HarpoonWorld world;
  HarpoonController& launcher = world.AddLauncher();
  EnemyController& crawler = world.AddEnemy("crawler", {5.0f, 0.0f, 0.0f});
  launcher.SetActive(true);
  world.Frame();
  ASSERT_EQ(launcher.Hooks().front()->Target(), &crawler);
  // 8.6 lies just past the 8.5 at which a hooked target is still held. Warp moves the crawler at
  // once, so one frame is enough for the launcher to notice.
  crawler.Agent()->Warp({8.6f, 0.0f, 0.0f});
  world.Frame();
  EXPECT_FALSE(launcher.Hooks().front()->HasTarget());
}

}  // namespace
}  // namespace burrow::test
