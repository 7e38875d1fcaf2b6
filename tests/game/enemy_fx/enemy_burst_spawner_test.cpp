#include <gtest/gtest.h>

#include "allocation_counter.hpp"
#include "burst_world.hpp"

namespace burrow {
namespace {

using test::BurstWorld;

const Color kScrapperRust{0.8f, 0.4f, 0.2f, 1.0f};

TEST(EnemyBurstSpawnerTest, ABurstPlaysWhereAskedInTheEnemysColourAndGoesBackWhenItsParticlesAreGone) {
  BurstWorld world;
  world.Deaths().PlayFx({3.0f, 1.0f, -2.0f}, kScrapperRust);
  world.Frames(1);  // made from its address
  ASSERT_EQ(world.made.size(), 1u);
  PooledBurstController& burst = *world.made.front();
  EXPECT_EQ(&burst.transform().parent()->gameObject(), &world.fx.gameObject());
  EXPECT_EQ(burst.transform().position(), glm::vec3(3.0f, 1.0f, -2.0f));
  const ParticleEffect& effect = *burst._particles.Get();
  world.Frames(1);
  ASSERT_GT(effect.particleCount(), 0);
  for (const Particle& particle : effect.particles()) EXPECT_EQ(particle.color, kScrapperRust);
  EXPECT_TRUE(burst.IsPlaying());

  world.RunOut();
  EXPECT_FALSE(burst.gameObject().activeSelf());
  EXPECT_FALSE(burst.IsPlaying());
  // The next death takes it again, at once, with the new enemy's colour.
  world.Deaths().PlayFx({0.0f, 0.5f, 0.0f}, Colors::White);
  EXPECT_TRUE(burst.gameObject().activeSelf());
  EXPECT_EQ(burst._particles.Get()->settings().startColor, Colors::White);
  EXPECT_EQ(world.Deaths().Made(), 1);
}

TEST(EnemyBurstSpawnerTest, HitsAndDeathsKeepPoolsOfTheirOwn) {
  BurstWorld world;
  world.Hits().PlayFx({0.0f, 0.0f, 0.0f}, kScrapperRust);
  world.Deaths().PlayFx({1.0f, 0.0f, 0.0f}, kScrapperRust);
  world.Frames(1);
  world.RunOut();
  ASSERT_EQ(world.made.size(), 2u);
  EXPECT_EQ(world.Playing(), 0);
  // Two hits while the only hit burst is idle and the death burst idles too: one more hit burst.
  world.Hits().PlayFx({0.0f, 0.0f, 0.0f}, kScrapperRust);
  world.Hits().PlayFx({0.0f, 0.0f, 0.0f}, kScrapperRust);
  world.Frames(1);
  EXPECT_EQ(world.Hits().Made(), 2);
  EXPECT_EQ(world.Deaths().Made(), 1);
  EXPECT_EQ(world.Playing(), 2);
}

// A pack of crawlers rammed in one frame: once the pool has seen as many at once, the frame of the
// deaths and the frames their bursts play and go back make nothing.
TEST(EnemyBurstSpawnerTest, AHundredDeathsInOneFrameReuseWarmBurstsWithoutAllocating) {
  constexpr int kDeaths = 100;
  BurstWorld world;
  const auto dieAll = [&world] {
    for (int i = 0; i < kDeaths; ++i) {
      world.Deaths().PlayFx({static_cast<float>(i % 10), 0.5f, static_cast<float>(i / 10)}, kScrapperRust);
    }
  };
  dieAll();
  world.Frames(1);
  world.RunOut();
  ASSERT_EQ(world.Deaths().Made(), kDeaths);
  ASSERT_EQ(world.Playing(), 0);

  const long long before = ThreadAllocationCount();
  dieAll();
  world.Frames(1);
  const int playing = world.Playing();
  world.RunOut();
  const long long allocations = ThreadAllocationCount() - before;
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(playing, kDeaths);
  EXPECT_EQ(world.Playing(), 0);
  EXPECT_EQ(world.Deaths().Made(), kDeaths);
}

}  // namespace
}  // namespace burrow
