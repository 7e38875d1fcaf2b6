// The launcher's hooks: as many as the model says at every moment, switched off with the launcher,
// and the rope they draw.
#include <gtest/gtest.h>

#include <vector>

#include "engine/curves/animation_curve.hpp"
#include "engine/effects/decal.hpp"
#include "engine/log/log_capture.hpp"
#include "game/harpoons/harpoon_rope.hpp"
#include "game/hero_attack/range_decal.hpp"
#include "harpoon_world.hpp"

namespace burrow::test {
namespace {

// Each test builds its own HarpoonWorld, changes an attribute or the launcher's state, runs frames
// and then reads the hooks, the range ring or the log. An attribute set through the provider is
// looked for in the hook list only after the next frame, since the launcher fits its hooks to the
// model as it runs. The rope tests need no launcher: one calls the sampling function directly, the
// others make a single hook from its prefab and call Init on it before SetTarget and Tick.
TEST(HarpoonHooksTest, TheHookCountFollowsTheModelEvenWhileOff) {
  HarpoonWorld world;
  HarpoonController& launcher = world.AddLauncher();
  ASSERT_FALSE(launcher.IsActive());
  EXPECT_EQ(launcher.Hooks().size(), 1u);
  world.provider.Set("count", 3.0f);
  world.Frame();
  ASSERT_EQ(launcher.Hooks().size(), 3u);
  for (const auto& hook : launcher.Hooks()) {
    EXPECT_EQ(hook->transform().parent(), &launcher.transform()) << "made under the rope source";
    EXPECT_FALSE(hook->IsVisible());
  }
  // A copy of the handle, taken before the count drops to zero. It outlives the list entry, so it
  // can show that the hook itself was destroyed and not just taken off the list.
  const Ref<HarpoonHookController> last = launcher.Hooks().back();
  world.provider.Set("count", 0.0f);
  world.Frame();
  EXPECT_TRUE(launcher.Hooks().empty());
  EXPECT_FALSE(last) << "the hooks are destroyed";
}

TEST(HarpoonHooksTest, SwitchingOffLetsGoOfEveryTargetAndHidesRopesAndRing) {
  HarpoonWorld world;
  world.provider.Set("count", 2.0f);
  HarpoonController& launcher = world.AddLauncher();
  GameObject& ringObject = world.engine.scene().CreateGameObject("Ring");
  ringObject.AddComponent<Decal>();
  RangeDecal& ring = ringObject.AddComponent<RangeDecal>();
  launcher._rangeDecal = Ref<RangeDecal>(&ring);
  // Both crawlers stand inside the 1.5 to 7 range, at 3 and 5, so each of the two hooks has a
  // target to let go of later.
  world.AddEnemy("crawler", {3.0f, 0.0f, 0.0f});
  world.AddEnemy("crawler", {0.0f, 0.0f, 5.0f});
  launcher.SetActive(true);
  launcher.SetDamageRangeUI();
  EXPECT_EQ(ring.Target(), launcher.transform().parent()) << "the ring follows the launcher's parent";
  // The radius is the "max" attribute, 7; the 1.5 tolerance for hooked targets is not added to it.
  EXPECT_FLOAT_EQ(ring.Radius(), 7.0f);
  EXPECT_FALSE(ring.IsShown()) << "nothing hooked yet";
  // 0.3 s outlasts the 0.2 s wait, so both hooks are on their way and their ropes are drawn.
  world.Play(0.3f);
  EXPECT_TRUE(ring.IsShown());
  for (const auto& hook : launcher.Hooks()) EXPECT_TRUE(hook->IsVisible());

  launcher.SetActive(false);
  EXPECT_FALSE(ring.IsShown());
  for (const auto& hook : launcher.Hooks()) {
    EXPECT_FALSE(hook->HasTarget());
    EXPECT_FALSE(hook->IsVisible());
  }
}

TEST(HarpoonHooksTest, ARingAnotherWeaponHoldsIsLeftAlone) {
  HarpoonWorld world;
  HarpoonController& launcher = world.AddLauncher();
  GameObject& ringObject = world.engine.scene().CreateGameObject("Ring");
  ringObject.AddComponent<Decal>();
  RangeDecal& ring = ringObject.AddComponent<RangeDecal>();
  launcher._rangeDecal = Ref<RangeDecal>(&ring);
  GameObject& hero = world.engine.scene().CreateGameObject("Hero");
  // The ring now follows the hero and not the launcher's parent. That is how it counts as held by
  // something else, so switching the launcher off must neither hide nor retarget it.
  ring.Follow(&hero.transform(), 2.0f);
  ring.Show(true);
  launcher.SetActive(false);
  EXPECT_TRUE(ring.IsShown());
  EXPECT_EQ(ring.Target(), &hero.transform());
}

TEST(HarpoonHooksTest, ALauncherWithoutARowOrAHookTemplateHasNoHooksAndSaysSo) {
  HarpoonWorld world;
  LogCapture log;
  HarpoonController& unknown = world.AddLauncher("Crossbow");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "HarpoonController 'Launcher': _modelId \"Crossbow\""));
  EXPECT_EQ(unknown.Model(), nullptr);
  EXPECT_TRUE(unknown.Hooks().empty());

  // Drops the error about "Crossbow", so the count at the end covers the missing hook template
  // alone.
  log.Clear();
  HarpoonController& bare = world.AddLauncher("Harpoon", glm::vec3(0.0f), "Test/NoSuchHook");
  // Ten more frames after the one AddLauncher runs: an error repeated each frame would push the
  // count well past one.
  world.Play(0.1f);
  EXPECT_TRUE(bare.Hooks().empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "said once, not every frame";
}

TEST(HarpoonHooksTest, ARopeOfFewerThanTwoSamplesHasTwo) {
  HarpoonWorld world;
  auto model = world.Harpoons().GetModel("Harpoon");
  GameObject* made = Assets::Get(world.engine).Instantiate(kHookPrefab);
  auto& hook = *made->GetComponent<HarpoonHookController>();
  // Set before Init, which sizes the rope. A line needs both ends, so 1 is raised to 2 for the
  // samples and the renderer alike.
  hook._numberOfSamples = 1;
  hook.Init(nullptr, *model);
  EXPECT_EQ(hook.LineSamples().size(), 2u);
  EXPECT_EQ(hook._ropeRenderer->positionCount(), 2);
}

TEST(HarpoonRopeTest, TheCourseIsStraightOverTheGroundAndTheCurvesGiveItsHeight) {
  const glm::vec3 source(0.0f, 2.0f, 0.0f);
  const glm::vec3 target(8.0f, 0.0f, 4.0f);
  const AnimationCurve straight;
  // A constant -1 as the share of the drop: the rope rises by the full height difference instead
  // of falling. The other curve, left empty, acts as the straight fall u.
  const AnimationCurve lifted = AnimationCurve::Constant(0.0f, 1.0f, -1.0f);
  std::vector<glm::vec3> samples(5);
  HarpoonRope::Sample(source, target, 0.5f, straight, lifted, 0.5f, samples);
  for (size_t i = 0; i < samples.size(); ++i) {
    // Reach 0.5 spreads the five samples over the first half of the way: u is 0, 0.125, 0.25,
    // 0.375 and 0.5. Dividing by 4, one less than the count, puts the last sample exactly at the
    // reach. There x is 4, z is 2 and y is 2 - 2 * (0.5 - 0.75) = 2.5, higher than the source.
    const float u = 0.5f * static_cast<float>(i) / 4.0f;
    EXPECT_FLOAT_EQ(samples[i].x, 8.0f * u);
    EXPECT_FLOAT_EQ(samples[i].z, 4.0f * u);
    // Half way between the straight line (u) and a rise of the full drop (-1).
    EXPECT_FLOAT_EQ(samples[i].y, 2.0f - 2.0f * (u + 0.5f * (-1.0f - u)));
  }
}

TEST(HarpoonRopeTest, TheHookHeadRidesTheLastSampleAndLooksAtTheEnemy) {
  HarpoonWorld world;
  auto model = world.Harpoons().GetModel("Harpoon");
  world.provider.Set("damage", 0.0f);
  GameObject* made = Assets::Get(world.engine).Instantiate(kHookPrefab);
  auto& hook = made->GetComponent<HarpoonHookController>()->Init(nullptr, *model);
  EnemyController& crawler = world.AddEnemy("crawler", {0.0f, 0.0f, 5.0f});
  hook.SetTarget(crawler, 0.0);
  hook.Tick(glm::vec3(0.0f), 0.35, 0.01);  // half way through the flight, linear reach
  EXPECT_TRUE(hook.IsVisible());
  // Targeted at 0, the hook waits 0.2 s and flies 0.3 s. At 0.35 it is 0.15 s into the flight, so
  // half of the 5 units to the crawler are covered.
  EXPECT_NEAR(hook.transform().position().z, 2.5f, 1e-4f);
  EXPECT_NEAR(hook.transform().forward().z, 1.0f, 1e-4f);
  EXPECT_EQ(hook._ropeRenderer->positions(), hook.LineSamples());
}

}  // namespace
}  // namespace burrow::test
