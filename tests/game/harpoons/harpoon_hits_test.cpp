// What a hook does once it has struck: hits at the launcher's rate, counted in its tally, and the
// pull that brings the enemy in under the launcher.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "harpoon_world.hpp"
#include "support/case_name.hpp"

namespace burrow::test {
namespace {

// Damage 6 at 2 a second; the hook waits 0.2 s and flies 0.3 s.
TEST(HarpoonHitTest, TheFirstHitLandsWhenTheFlightEndsTheNextAtTheRateUntilTheCrawlerDies) {
  HarpoonWorld world;
  HarpoonController& launcher = world.AddLauncher();
  EnemyController& crawler = world.AddEnemy("crawler", {4.0f, 0.0f, 0.0f});
  IEnemyModel& model = *crawler.Model();
  launcher.SetActive(true);
  world.Frame();
  // Taken after the first frame, in which the launcher picks its target. The first hit is due 0.2
  // + 0.3 = 0.5 s later and the rest every 0.5 s, so the fifth lands at 2.5 s and uses up the 30
  // health.
  const double hooked = world.Now();
  ASSERT_EQ(launcher.Hooks().front()->Target(), &crawler);
  std::vector<double> hits;
  float health = model.Health().Value();
  // The 3 s limit ends the loop even if the crawler never dies.
  while (world.Now() - hooked < 3.0 && !model.Dead()) {
    world.Frame();
    // A hit shows as a drop in health between frames, which works because hits are 0.5 s apart,
    // far longer than a frame.
    if (model.Health().Value() < health) hits.push_back(world.Now() - hooked);
    health = model.Health().Value();
  }
  ASSERT_EQ(hits.size(), 5u) << "30 hp at 6 a hit";
  // Hits can only land on a frame, so each may be up to one frame off; the extra hundredth absorbs
  // rounding.
  for (size_t i = 0; i < hits.size(); ++i)
    EXPECT_NEAR(hits[i], 0.5 * static_cast<double>(i + 1), kFrame * 1.01);
  EXPECT_TRUE(model.Dead());
  EXPECT_EQ(model.LastDamageSource(), DamageSource::Harpoon);
  // The hook lets go in the frame after the death, so one more has to run.
  world.Frame();
  EXPECT_FALSE(launcher.Hooks().front()->HasTarget()) << "a dead enemy is let go";
}

struct RateCase {
  const char* what;
  float damage;
  float frequency;
  int64_t hits;
  int64_t kills;
};

class HarpoonRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(HarpoonRateTest, ThreeSecondsOnOneCrawler) {
  HarpoonWorld world;
  world.provider.Set("damage", GetParam().damage);
  world.provider.Set("frequency", GetParam().frequency);
  HarpoonController& launcher = world.AddLauncher();
  world.AddEnemy("crawler", {4.0f, 0.0f, 0.0f});
  launcher.SetActive(true);
  world.Play(3.0f);
  const HarpoonTally& tally = world.Harpoons().Tallies().back();
  EXPECT_EQ(tally.hits, GetParam().hits);
  EXPECT_EQ(tally.kills, GetParam().kills);
}

// The crawler dies on the fifth hit, which ends the count before 3 s are up. A rate of 0 still
// gives the hit on landing, leaving 24 of 30 health and so no kill. Zero damage is not tallied as
// a hit at all.
INSTANTIATE_TEST_SUITE_P(Rates, HarpoonRateTest,
                         ::testing::Values(RateCase{"SixTwiceASecond", 6.0f, 2.0f, 5, 1},
                                           RateCase{"NoRateHitsOnce", 6.0f, 0.0f, 1, 0},
                                           RateCase{"NoDamageNoHits", 0.0f, 2.0f, 0, 0}),
                         NameFromWhat());

// A hook on its own, run by hand: frames of any length.
class LoneHookTest : public ::testing::Test {
 protected:
  // The fixture keeps the model because the hook is set up from it; call this once per test, since
  // a second call replaces that model. Tests set the provider's values first, so they are in place
  // when the model is made. There is no launcher, hence the null.
  HarpoonHookController& MakeHook() {
    model = world.Harpoons().GetModel("Harpoon");
    GameObject* made = Assets::Get(world.engine).Instantiate(kHookPrefab);
    return made->GetComponent<HarpoonHookController>()->Init(nullptr, *model);
  }

  HarpoonWorld world;
  std::unique_ptr<HarpoonModel> model;
};

TEST_F(LoneHookTest, ALongFirstAttachedFrameGivesEveryHitItCovers) {
  world.provider.Set("frequency", 10.0f);
  HarpoonHookController& hook = MakeHook();
  EnemyController& crawler = world.AddEnemy("crawler", {4.0f, 0.0f, 0.0f});
  const glm::vec3 source(0.0f);
  hook.SetTarget(crawler, 0.0);
  hook.Tick(source, 0.25, 0.25);  // still flying
  EXPECT_EQ(crawler.Model()->Health().Value(), 30.0f);
  // At 10 a second the hits are 0.1 s apart. The whole 0.35 s frame counts, although the flight
  // ended only 0.1 s before: one hit at once, then at 0.1, 0.2 and 0.3, which makes four. The next
  // is due at 0.4, hence 0.05 s remaining.
  hook.Tick(source, 0.6, 0.35);
  EXPECT_EQ(crawler.Model()->Health().Value(), 30.0f - 4 * 6.0f);
  EXPECT_NEAR(hook.TickTimeRemaining(), 0.05f, 1e-5f);
}

TEST_F(LoneHookTest, ThePullClosesSixUnitsInTwoSecondsAndStopsUnderTheSource) {
  // Without damage the crawler survives the whole pull; at 6 a hit it would die before the last
  // checks.
  world.provider.Set("damage", 0.0f);
  world.provider.Set("pull", 3.0f);
  HarpoonHookController& hook = MakeHook();
  EnemyController& crawler = world.AddEnemy("crawler", {6.0f, 0.0f, 0.0f});
  // Above the ground: only the distance over the ground is pulled in.
  const glm::vec3 source(0.0f, 2.0f, 0.0f);
  hook.SetTarget(crawler, 0.0);
  double time = 0.0;
  const auto play = [&](double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) {
      time += kFrame;
      hook.Tick(source, time, kFrame);
      // A failed ASSERT leaves only this lambda, so the test carries on with the checks after the
      // call.
      ASSERT_GE(crawler.transform().position().x, -1e-4f) << "never past the source, at " << time;
    }
  };
  // Stops just short of the 0.5 s of waiting and flying, so the crawler must not have moved at
  // all. The next second then holds about 0.99 s of pull at 3 units a second, which brings it from
  // 6 to about 3.
  play(0.49);  // waiting and flying
  EXPECT_FLOAT_EQ(crawler.transform().position().x, 6.0f);
  play(1.0);
  EXPECT_NEAR(crawler.transform().position().x, 3.0f, 0.05f);
  play(1.0);
  EXPECT_NEAR(crawler.transform().position().x, 0.0f, 0.05f);
  // One more second of pull after arrival shows that the crawler rests under the source instead of
  // overshooting or swinging back.
  play(1.0);
  EXPECT_NEAR(crawler.transform().position().x, 0.0f, 1e-3f);
  EXPECT_NEAR(crawler.transform().position().z, 0.0f, 1e-3f);
  EXPECT_NEAR(crawler.transform().position().y, 0.0f, 1e-3f) << "stays on the ground";
}

TEST_F(LoneHookTest, AHookGivenAnotherTargetStartsAgainFromWaiting) {
  HarpoonHookController& hook = MakeHook();
  EnemyController& first = world.AddEnemy("crawler", {4.0f, 0.0f, 0.0f});
  EnemyController& second = world.AddEnemy("crawler", {0.0f, 0.0f, 4.0f});
  hook.SetTarget(first, 0.0);
  // A single short tick is enough to attach, because the phase follows from the time since
  // SetTarget: 0.6 is past 0.2 + 0.3. The length of the frame does not matter for that.
  hook.Tick(glm::vec3(0.0f), 0.6, 0.1);
  ASSERT_TRUE(hook.IsAttached());
  hook.SetTarget(first, 0.6);  // the same target changes nothing
  EXPECT_TRUE(hook.IsAttached());
  hook.SetTarget(second, 0.6);
  EXPECT_FALSE(hook.IsVisible());
  // Only 0.1 s has passed since the switch at 0.6, less than the 0.2 s wait. Had the clock kept
  // running from 0, the hook would already be attached at 0.7 and hurting the second crawler.
  hook.Tick(glm::vec3(0.0f), 0.7, 0.1);
  EXPECT_FALSE(hook.IsVisible()) << "waiting again";
  EXPECT_EQ(second.Model()->Health().Value(), 30.0f);
}

}  // namespace
}  // namespace burrow::test
