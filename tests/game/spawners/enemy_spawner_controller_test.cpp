/*
 * Runs enemy spawners in a small real scene: engine, prefab, enemy system and spawner system,
 * stepped frame by frame. A spawner object gets its model during the first frames, after which the
 * spawner system fills it with enemies, and dead ones are removed and later replaced. The tests
 * check the group sizes, the placement ring and the refill, and that a duplicate id is shut out.
 * Time advances in steps of 1/60 second, so frame counts stand for durations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/assets/assets.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/frame/context.hpp"
#include "game/level/level_context.hpp"
#include "game/pools/id_component.hpp"
#include "game/spawners/enemy_spawner_controller.hpp"
#include "game/spawners/enemy_spawner_system.hpp"
#include "spawner_world.hpp"

namespace burrow {
namespace {

// Builds the enemy in code, so the test needs no asset files.
GameObject& MakeScrapper(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Scrapper");
  go.AddComponent<NavMeshAgent>();
  go.AddComponent<SphereCollider>(0.5f);
  go.AddComponent<EnemyVisualController>();
  go.AddComponent<EnemyController>();
  return go;
}

// A scene with one spawner object at (10, 0, 5), its systems published as the level's context, and
// frames that run the spawner system as the level controller would.
class SpawnerSceneTest : public ::testing::Test {
 protected:
  // The prefab is registered before any spawner can ask for it. Both systems are added before
  // Initialize, and the level context is made last, from the finished context.
  SpawnerSceneTest() {
    Assets::Get(engine).RegisterPrefab("Enemies/Scrapper", MakeScrapper);
    Tweens::Get(engine);
    context.Add(std::make_unique<EnemySystem>(test::ScrapperTable()));
    context.Add(std::make_unique<EnemySpawnerSystem>(ConfigTable(
        std::vector<EnemySpawnerConfigEntry>{{"heaps", "scrapper", 3, 5.0f, 5.0f, 2, 1.0f, true}})));
    context.Initialize();
    enemies = context.GetInstanceByType<EnemySystem>();
    spawners = context.GetInstanceByType<EnemySpawnerSystem>();
    level = std::make_unique<LevelContext>(context);
  }
  // The level context is released while the engine and the systems still exist.
  ~SpawnerSceneTest() override {
    level->Release();
    engine.Quit();
  }

  // The object's name becomes the spawner's id. The fields are set before the first frame, as the
  // model only appears once frames run.
  EnemySpawnerController& PlaceSpawner(const char* name) {
    GameObject& go = engine.scene().CreateGameObject(name);
    go.transform().setPosition({10.0f, 0.0f, 5.0f});
    go.AddComponent<IdComponent>();
    auto& spawner = go.AddComponent<EnemySpawnerController>();
    spawner._configId = "heaps";
    spawner._minSpawnRadius = 1.0f;
    spawner._maxSpawnRadius = 3.0f;
    return spawner;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The engine goes first, so the spawner system sees objects and time already advanced.
      engine.Tick(1.0f / 60.0f);
      spawners->OnUpdate(static_cast<float>(engine.time().time()), 1.0f / 60.0f);
    }
  }

  LogCapture log;
  Engine engine;
  Context context;
  // Borrowed from the context, which owns both systems.
  EnemySystem* enemies = nullptr;
  EnemySpawnerSystem* spawners = nullptr;
  std::unique_ptr<LevelContext> level;
};

TEST_F(SpawnerSceneTest, PlacesGroupsInItsRingAndTakesTheDeadBack) {
  EnemySpawnerController& spawner = PlaceSpawner("Heaps_1");
  Frames(2);
  ASSERT_NE(spawner.Model(), nullptr);
  EXPECT_EQ(spawner.Model()->Id(), "Heaps_1");
  EXPECT_EQ(spawners->GetController(*spawner.Model()), &spawner);
  EXPECT_EQ(spawner.Model()->Center(), glm::vec3(10.0f, 0.0f, 5.0f));
  // A group of two first, the third once the cooldown has run out.
  EXPECT_EQ(enemies->LiveCount(), 2);
  // 70 frames are about 1.17 seconds.
  Frames(70);
  ASSERT_EQ(enemies->LiveCount(), 3);
  ASSERT_EQ(spawner.EnemyControllers().size(), 3u);
  for (const auto& [model, placed] : spawner.EnemyControllers()) {
    const glm::vec3 position = placed.controller->transform().position();
    // Distance on the ground only; the height is left out.
    const float distance = glm::length(glm::vec3(position.x - 10.0f, 0.0f, position.z - 5.0f));
    EXPECT_GE(distance, 1.0f - 1e-4f);
    // The bound is half a unit inside the outer radius of 3.0, with a little room for float
    // rounding.
    EXPECT_LE(distance, 2.5f + 1e-4f);
    EXPECT_EQ(placed.controller->SpawnArea(), spawner.Model());
  }

  // Kept after the enemy leaves the spawner's map, to see below whether this same model comes
  // back.
  EnemyModel* victim = spawner.EnemyControllers().begin()->second.model;
  victim->Damage(1000.0f, DamageSource::Hero);
  Frames(40);  // the death shrink, then the pool
  EXPECT_EQ(enemies->LiveCount(), 2);
  EXPECT_EQ(spawner.EnemyControllers().size(), 2u);
  // The dead enemy is owed to the spawner, so it will be replaced.
  EXPECT_EQ(spawner.Model()->PendingCount(), 1);
  // 300 frames are five seconds.
  Frames(5 * 60);
  EXPECT_EQ(enemies->LiveCount(), 3);
  // The replacement reuses the victim's model, which is alive again.
  EXPECT_FALSE(victim->IsDead().Value());
}

TEST_F(SpawnerSceneTest, ASecondSpawnerWithTheSameIdTakesNoPart) {
  EnemySpawnerController& first = PlaceSpawner("Heaps_1");
  // Same name, hence the same id; the spawner placed first keeps it.
  EnemySpawnerController& second = PlaceSpawner("Heaps_1");
  Frames(2);
  EXPECT_NE(first.Model(), nullptr);
  EXPECT_EQ(second.Model(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "spawner id 'Heaps_1' is used by another spawner"));
  Frames(120);
  // Two working spawners would have gone past three, the number one of them reached in the test
  // above.
  EXPECT_EQ(enemies->LiveCount(), 3);
  EXPECT_TRUE(second.EnemyControllers().empty());
}

}  // namespace
}  // namespace burrow
