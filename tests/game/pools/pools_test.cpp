/*
 * Covers pooled instances and object ids. A request to the pool either takes an idle instance
 * during the call or gets a new one on a later engine tick, and in both cases the instance arrives
 * through a callback. One address serves as the prefab's name and as the pool's key, so an
 * instance has to be put back under the address it was requested with. The id test needs only a
 * bare scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log_capture.hpp"
#include "engine/random/guid.hpp"
#include "game/pools/addressable_pool_system.hpp"
#include "game/pools/id_component.hpp"

namespace burrow {
namespace {

class Pebble : public Behaviour {};

// A concrete pooling system exposing the protected operations to the test.
class PebbleSystem final : public AddressablePoolSystem<Pebble> {
 public:
  explicit PebbleSystem(Transform* container) : AddressablePoolSystem(container) {}
  using AddressablePoolSystem::PoolHas;
  using AddressablePoolSystem::PoolPut;
  using AddressablePoolSystem::RenderPooledObject;
};

class PoolsTest : public ::testing::Test {
 protected:
  PoolsTest() {
    Assets::Get(engine).RegisterPrefab("Loot/Pebble", [](Scene& scene) -> GameObject& {
      GameObject& go = scene.CreateGameObject("Pebble");
      go.AddComponent<Pebble>();
      return go;
    });
  }
  Engine engine;
  // Declared after the engine and before the system, because it is made in the engine's scene and
  // its address is passed to the system.
  Transform& container = engine.scene().CreateGameObject("Loot").transform();
  PebbleSystem system{&container};
};

TEST_F(PoolsTest, IdleInstanceIsServedAtOnceAndAnEmptyPoolServesLater) {
  std::vector<Pebble*> served;
  system.RenderPooledObject("Loot/Pebble", [&](Pebble& p) { served.push_back(&p); });
  EXPECT_TRUE(served.empty());
  engine.Tick(0.016f);
  ASSERT_EQ(served.size(), 1u);
  EXPECT_EQ(served[0]->transform().parent(), &container);

  Pebble* first = served[0];
  system.PoolPut("Loot/Pebble", *first);
  EXPECT_FALSE(first->gameObject().activeSelf());
  served.clear();
  // Two requests meet one idle instance: the first empties the pool during the call, so the second
  // has to wait for the tick.
  system.RenderPooledObject("Loot/Pebble", [&](Pebble& p) { served.push_back(&p); });
  system.RenderPooledObject("Loot/Pebble", [&](Pebble& p) { served.push_back(&p); });
  ASSERT_EQ(served.size(), 1u);  // the idle one, at once
  EXPECT_EQ(served[0], first);
  EXPECT_TRUE(first->gameObject().activeSelf());
  engine.Tick(0.016f);
  ASSERT_EQ(served.size(), 2u);  // the second was made
  EXPECT_NE(served[1], first);
}

TEST_F(PoolsTest, InstancesComeBackInTheOrderTheyWereReturned) {
  std::vector<Pebble*> made;
  for (int i = 0; i < 3; ++i)
    system.RenderPooledObject("Loot/Pebble", [&](Pebble& p) { made.push_back(&p); });
  engine.Tick(0.016f);
  ASSERT_EQ(made.size(), 3u);
  // The return order 2, 0, 1 differs from the order of creation, and last-in-first-out would give
  // 1, 0, 2, so only a queue passes.
  system.PoolPut("Loot/Pebble", *made[2]);
  system.PoolPut("Loot/Pebble", *made[0]);
  system.PoolPut("Loot/Pebble", *made[1]);
  std::vector<Pebble*> again;
  for (int i = 0; i < 3; ++i)
    system.RenderPooledObject("Loot/Pebble", [&](Pebble& p) { again.push_back(&p); });
  EXPECT_EQ(again, (std::vector<Pebble*>{made[2], made[0], made[1]}));
  EXPECT_FALSE(system.PoolHas("Loot/Pebble"));
}

TEST_F(PoolsTest, FailedCreationWarnsWithTheAddressAndNeverCallsSetUp) {
  LogCapture log;
  bool called = false;
  system.RenderPooledObject("Loot/Missing", [&](Pebble&) { called = true; });
  engine.Tick(0.016f);
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Loot/Missing"));
  // Exactly one warning: the failure is not reported a second time by another layer.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST(IdComponentTest, NameWithoutCustomIdAndOneKeptGuidWithIt) {
  Scene scene;
  GameObject& go = scene.CreateGameObject("farm_goo");
  auto& id = go.AddComponent<IdComponent>();
  EXPECT_EQ(id.Id(), "farm_goo");
  go.setName("renamed");
  EXPECT_EQ(id.Id(), "renamed");

  // From here the id no longer follows the name. Repeated reads and a call with false keep the
  // GUID; only the call with true replaces it.
  id._useCustomId = true;
  const std::string made = id.Id();
  EXPECT_TRUE(Guid::IsCanonical(made));
  EXPECT_EQ(id.Id(), made);
  id.GenerateIdIfNecessary(false);
  EXPECT_EQ(id.Id(), made);
  id.GenerateIdIfNecessary(true);
  EXPECT_NE(id.Id(), made);
}

}  // namespace
}  // namespace burrow
