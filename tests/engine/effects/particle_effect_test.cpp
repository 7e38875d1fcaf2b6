#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/random/random.hpp"
#include "engine/render/render_world.hpp"

namespace burrow {
namespace {

class ParticleEffectTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::Default().Seed(1234); }
  void TearDown() override { Random::Default().Seed(Random::DEFAULT_SEED); }

  // A steady stream: 10 per second, each living 1 s.
  ParticleEffect& MakeStream(const char* name = "Dust") {
    ParticleEffect::Settings s;
    s.playOnAwake = false;
    s.rateOverTime = 10.0f;
    s.startLifetime = 1.0f;
    s.duration = 5.0f;
    return engine.scene().CreateGameObject(name).AddComponent<ParticleEffect>(s);
  }

  Engine engine;
};

TEST_F(ParticleEffectTest, PlayStopAndClearCountsThroughTheFrame) {
  ParticleEffect& effect = MakeStream();
  engine.Run(30);  // not playing: nothing
  EXPECT_EQ(effect.particleCount(), 0);
  EXPECT_TRUE(effect.isStopped());

  // Checks fall between births (every 0.1 s) so frame rounding cannot tip a count.
  effect.Play();
  engine.Run(33);  // 0.55 s at 10 per second
  EXPECT_EQ(effect.particleCount(), 5);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_TRUE(effect.isEmitting());
  engine.Run(90);  // 2.05 s: births and deaths balance at 10
  EXPECT_EQ(effect.particleCount(), 10);

  // Stop lets the live particles run out; the effect counts as playing until they have.
  effect.Stop();
  EXPECT_FALSE(effect.isEmitting());
  EXPECT_TRUE(effect.isPlaying());
  engine.Run(30);
  EXPECT_EQ(effect.particleCount(), 5);
  engine.Run(31);
  EXPECT_EQ(effect.particleCount(), 0);
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_TRUE(effect.isStopped());

  // Clear empties at once and keeps emitting; StopEmittingAndClear ends everything.
  effect.Play();
  engine.Run(63);
  EXPECT_EQ(effect.particleCount(), 10);
  effect.Clear();
  EXPECT_EQ(effect.particleCount(), 0);
  EXPECT_TRUE(effect.isEmitting());
  engine.Run(30);
  EXPECT_EQ(effect.particleCount(), 5);
  effect.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(effect.isStopped());

  // Paused effects freeze, particles and all.
  effect.Play();
  engine.Run(33);
  effect.Pause();
  const float age = effect.particles().front().age;
  engine.Run(120);
  EXPECT_EQ(effect.particleCount(), 5);
  EXPECT_FLOAT_EQ(effect.particles().front().age, age);
  effect.Play();
  EXPECT_TRUE(effect.isEmitting());
}

TEST_F(ParticleEffectTest, BirthsKeepTheirOwnMomentInsideALongStepAndBurstsComeOncePerCycle) {
  ParticleEffect& effect = MakeStream();
  effect.settings().startSpeed = 2.0f;
  effect.settings().shapeRadius = 0.0f;
  effect.Play();
  effect.Simulate(0.35f);  // born at 0.1, 0.2 and 0.3 s
  ASSERT_EQ(effect.particleCount(), 3);
  EXPECT_NEAR(effect.particles()[0].age, 0.25f, 1e-5f);
  EXPECT_NEAR(effect.particles()[1].age, 0.15f, 1e-5f);
  EXPECT_NEAR(effect.particles()[2].age, 0.05f, 1e-5f);
  // Each has flown for its own age.
  EXPECT_NEAR(glm::length(effect.particles()[0].position), 0.5f, 1e-4f);

  // A one-second looping cycle with a burst at its start: once per cycle, the first at once.
  ParticleEffect& ring = MakeStream("Ring");
  ring.settings().rateOverTime = 0.0f;
  ring.settings().duration = 1.0f;
  ring.settings().startLifetime = 10.0f;
  ring.settings().bursts = {{0.0f, 8}, {0.5f, 2}};
  ring.Play();
  ring.Simulate(0.01f);
  EXPECT_EQ(ring.particleCount(), 8);
  ring.Simulate(2.45f);  // to 2.46: 0.5 (+2), 1.0 (+8), 1.5 (+2), 2.0 (+8); 2.5 is not reached
  EXPECT_EQ(ring.particleCount(), 28);

  // Without loop: one cycle, then the effect winds down by itself.
  ParticleEffect& once = MakeStream("Once");
  once.settings().loop = false;
  once.settings().duration = 1.0f;
  once.settings().bursts = {{0.0f, 3}};
  once.Play();
  once.Simulate(1.5f);
  EXPECT_FALSE(once.isEmitting());
  EXPECT_TRUE(once.isPlaying());
  EXPECT_EQ(once.particleCount(), 5);  // born at 0.6 .. 1.0 s; the burst and the earlier ones died
  once.Simulate(1.0f);
  EXPECT_FALSE(once.isPlaying());
  once.Play();  // a finished effect starts a new cycle
  EXPECT_TRUE(once.isEmitting());
}

TEST_F(ParticleEffectTest, TheSameSeedReplaysTheSameParticles) {
  auto run = [&](uint64_t seed) {
    Random::Default().Seed(seed);
    Engine local;
    GameObject& object = local.scene().CreateGameObject("Sparks");
    object.transform().setPosition({3, 1, -2});
    auto& effect = object.AddComponent<ParticleEffect>();  // plays on activation
    effect.settings().simulationSpace = ParticleSimulationSpace::World;
    effect.settings().gravityModifier = 1.0f;
    effect.settings().bursts = {{0.0f, 20}};
    local.Run(20);
    std::vector<Particle> particles;
    effect.GetParticles(particles);
    std::vector<glm::vec3> positions;
    for (const Particle& p : particles) positions.push_back(p.position);
    return positions;
  };
  const std::vector<glm::vec3> first = run(42);
  ASSERT_GE(first.size(), 20u);
  EXPECT_EQ(run(42), first);
  EXPECT_NE(run(43), first);
}

TEST_F(ParticleEffectTest, ActivationPlaysDeactivationClearsAndChildrenFollow) {
  GameObject& root = engine.scene().CreateGameObject("Explosion");
  auto& flash = root.AddComponent<ParticleEffect>();
  GameObject& child = engine.scene().CreateGameObject("Smoke", &root.transform());
  auto& smoke = child.AddComponent<ParticleEffect>();
  EXPECT_TRUE(flash.isEmitting());  // play on awake
  engine.Run(30);
  EXPECT_GT(smoke.particleCount(), 0);

  root.SetActive(false);
  EXPECT_EQ(flash.particleCount(), 0);
  EXPECT_EQ(smoke.particleCount(), 0);
  EXPECT_FALSE(smoke.isPlaying());

  flash.settings().playOnAwake = false;
  smoke.settings().playOnAwake = false;
  root.SetActive(true);
  EXPECT_FALSE(flash.isPlaying());
  flash.Play();  // with the children
  EXPECT_TRUE(smoke.isEmitting());
  flash.Stop(false);  // without them
  EXPECT_FALSE(flash.isEmitting());
  EXPECT_TRUE(smoke.isEmitting());

  // Particles move with the object in local space, stay behind in world space.
  smoke.Clear();
  smoke.settings().startSpeed = 0.0f;
  smoke.settings().shapeRadius = 0.0f;
  smoke.Emit(1);
  root.transform().setPosition({5, 0, 0});
  EXPECT_EQ(smoke.WorldPosition(smoke.particles()[0]), glm::vec3(5, 0, 0));
  EXPECT_EQ(smoke.bounds().center, glm::vec3(5, 0, 0));
  EXPECT_EQ(RenderWorld::Get(engine).count(), 2u);
}

TEST_F(ParticleEffectTest, PlayWithChildrenReachesEveryLevelButSkipsInactiveBranches) {
  ParticleEffect& root = MakeStream("Burst");
  GameObject& ring = engine.scene().CreateGameObject("Ring", &root.transform());
  GameObject& sparks = engine.scene().CreateGameObject("Sparks", &ring.transform());
  GameObject& hidden = engine.scene().CreateGameObject("Hidden", &root.transform());
  GameObject& underHidden = engine.scene().CreateGameObject("UnderHidden", &hidden.transform());
  ParticleEffect::Settings quiet;
  quiet.playOnAwake = false;
  std::vector<ParticleEffect*> effects{
      &ring.AddComponent<ParticleEffect>(quiet), &sparks.AddComponent<ParticleEffect>(quiet),
      &sparks.AddComponent<ParticleEffect>(quiet), &hidden.AddComponent<ParticleEffect>(quiet),
      &underHidden.AddComponent<ParticleEffect>(quiet)};
  hidden.SetActive(false);

  root.Play();
  EXPECT_TRUE(root.isEmitting());
  EXPECT_TRUE(effects[0]->isEmitting());
  EXPECT_TRUE(effects[1]->isEmitting());  // a grandchild, and both effects on one object
  EXPECT_TRUE(effects[2]->isEmitting());
  hidden.SetActive(true);
  EXPECT_FALSE(effects[3]->isPlaying());  // it was not live when asked
  EXPECT_FALSE(effects[4]->isPlaying());

  root.Stop();
  for (ParticleEffect* effect : effects) EXPECT_FALSE(effect->isEmitting());
}

}  // namespace
}  // namespace burrow
