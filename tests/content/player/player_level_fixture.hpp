#pragma once
// A small level with the whole player's side, loaded from a level file as the game loads one: the
// game's tables and systems, a camera rig, the player manager with the hero on a stone platform and
// the worm on the sand beside it, a mount point on the shore, a dismount point out on the sand, and a
// stand-in attack hole. Time runs in frames of 1/60 s; the stick is held through the player input.
//
//   z
//   ^   sand (Worm area), underground 3 below      hole (20, 20)
//   |   worm (0, 5)     dismount (-20, -4)
//   |---------------- shore z = -10 --------------------------
//   |   mount (0, -12)   platform (Platform area)   hero (0, -20)

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/level/default_level.hpp"
#include "content/stand_ins/test_attack_hole.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/player_input.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/storage/persistent_data.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/level/level_context.hpp"
#include "game/worm/worm_controller.hpp"
#include "support/temp_dir.hpp"

namespace burrow::test {

inline constexpr float FRAME = 1.0f / 60.0f;

inline const char* PLAYER_LEVEL = R"({
  "name": "PlayerTest",
  "surfaces": [
    {"name": "sand", "area": "Worm", "height": 0, "outline": [[-40, -40], [40, -40], [40, 40], [-40, 40]]},
    {"name": "underground", "area": "Underground", "height": -3,
     "outline": [[-40, -40], [40, -40], [40, 40], [-40, 40]]},
    {"name": "base", "area": "Platform", "height": 0, "outline": [[-40, -40], [40, -40], [40, -10], [-40, -10]]}
  ],
  "objects": [
    {"name": "LevelController", "prefab": "Level/LevelController",
     "components": {"LevelController": {"_timeController": "TimeController", "_playerManager": "PlayerManager"}}},
    {"name": "TimeController", "prefab": "Level/TimeController"},
    {"name": "CameraRig", "prefab": "Level/CameraRig"},
    {"name": "HeroRespawn", "position": [5, 0, -25], "rotation": [0, 90, 0]},
    {"name": "WormRespawn", "position": [10, 0, 10]},
    {"name": "Worm", "prefab": "Heroes/Worm", "position": [0, 0, 5],
     "components": {"WormController": {"_undergroundYOffset": -3}}},
    {"name": "PlayerManager", "prefab": "Level/PlayerManager",
     "components": {"PlayerManager": {"_heroController": "Hero", "_wormController": "Worm",
                                      "_heroRespawnPoint": "HeroRespawn", "_wormRespawnPoint": "WormRespawn",
                                      "_fovMounted": 62, "_fovDismounted": 48}},
     "children": [{"name": "Hero", "prefab": "Heroes/Hero", "position": [0, 0, -20]}]},
    {"name": "MountPoint", "prefab": "Level/MountDismountEntryPoint", "position": [0, 0, -12],
     "components": {"MountDismountEntryPoint": {"_navigationType": "Mounted"}}},
    {"name": "DismountPoint", "prefab": "Level/MountDismountEntryPoint", "position": [-20, 0, -4],
     "components": {"MountDismountEntryPoint": {"_navigationType": "Dismounted",
                                                "_anchorPoint": "DismountPoint/Dock"}},
     "children": [{"name": "Dock", "position": [0, 0, -8], "rotation": [0, 180, 0]}]},
    {"name": "Hole", "prefab": "Level/TestAttackHole", "position": [20, 0, 20],
     "components": {"TestAttackHole": {"_autoAttackTime": 3}}}
  ]
})";

class PlayerLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PersistentData::SetRoot(dir.Path());
    const auto file = dir.Path() / "player_test.json";
    std::ofstream(file) << PLAYER_LEVEL;
    LevelSceneResult result = LoadLevel(engine, file.string());
    ASSERT_TRUE(result.loaded);
    for (const auto& problem : result.problems) ADD_FAILURE() << problem;
    engine.Tick(FRAME);
    manager = engine.scene().FindObjectOfType<PlayerManager>();
    worm = engine.scene().FindObjectOfType<WormController>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(worm, nullptr);
    ASSERT_TRUE(manager->IsActiveManager());
    heroes = LevelContext::GetContext()->GetInstanceByType<HeroesSystem>();
    ASSERT_NE(heroes, nullptr);
  }
  void TearDown() override {
    engine.Quit();
    PersistentData::SetRoot({});
  }

  Transform& Hero() { return manager->GetHeroController()->TransformCached(); }
  Transform& Worm() { return worm->transform(); }
  IHeroModel& HeroModel() { return heroes->HeroModel(); }
  IHeroModel& WormModel() { return heroes->WormModel(); }
  Transform& Named(const char* name) { return engine.scene().Find(name)->transform(); }
  TestAttackHole& Hole() { return *engine.scene().Find("Hole")->GetComponent<TestAttackHole>(); }
  template <typename T>
  T& System() {
    return *LevelContext::GetContext()->GetInstanceByType<T>();
  }

  void Hold(glm::vec2 axes) { PlayerInput::Get(engine).joystick().SetHeldAxes(axes, true); }
  void Let() { PlayerInput::Get(engine).joystick().SetHeldAxes(glm::vec2(0.0f), false); }
  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5f); ++i) engine.Tick(FRAME);
  }
  template <typename Done>
  bool RunUntil(Done done, float seconds = 10.0f) {
    for (int i = 0; i < static_cast<int>(seconds / FRAME) && !done(); ++i) engine.Tick(FRAME);
    return done();
  }
  float CameraFov() { return engine.scene().FindObjectOfType<SceneCamera>()->camera().fieldOfView(); }

  // On the worm at once, as a respawn or a scene start would put him.
  void Mount() {
    manager->ChangeNavigationType(NavigationType::Mounted, nullptr, false);
    engine.Tick(FRAME);
  }
  // Mounted, and the worm under the hole's timer.
  void Dive() {
    Mount();
    Worm().setPosition(Named("Hole").position());
    ASSERT_TRUE(RunUntil([&] { return worm->CurrentState().Value() == WormState::Underground; }, 1.0f));
  }

  TempDir dir;
  LogCapture log;
  Engine engine;
  PlayerManager* manager = nullptr;
  WormController* worm = nullptr;
  HeroesSystem* heroes = nullptr;
};

}  // namespace burrow::test
