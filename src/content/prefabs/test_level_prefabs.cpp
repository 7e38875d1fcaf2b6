/*
 * Builds two objects for test levels: a damage zone with its marking on the ground, and a bare
 * holder of starting values. Registration first ties level-file keys to setters on the two
 * components, then gives the asset table one builder per address. The builders leave those
 * components at their defaults. The zone's collider, disc and ring take their size from one radius
 * constant, so what the player sees agrees with what hurts.
 */
#include "content/prefabs/test_level_prefabs.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "content/test_level/level_starting_state.hpp"
#include "content/test_level/test_damage_source.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/level/scene_fields.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace burrow {
namespace {

// Danger red (#E5484D), as the mortar's marker and the damage vignette.
constexpr Color kDangerRed{0xE5 / 255.0f, 0x48 / 255.0f, 0x4D / 255.0f, 1.0f};
constexpr float kDiscAlpha = 0.3f;
constexpr float kRingWidth = 0.15f;
constexpr int kRingPoints = 48;
// Just above the ground, so the marking is not lost in it.
constexpr float kMarkHeight = 0.03f;

void RegisterSceneFields() {
  SceneFields::Register<TestDamageSource>("TestDamageSource")
      .Property<float>("_damage", &TestDamageSource::setDamage)
      .Property<float>("_interval", &TestDamageSource::setInterval);
  SceneFields::Register<LevelStartingState>("LevelStartingState")
      .Property<std::vector<std::string>>("_cargo", &LevelStartingState::setCargo)
      .Property<std::vector<std::string>>("_vault", &LevelStartingState::setVault)
      .Property<std::vector<std::string>>("_items", &LevelStartingState::setItems)
      .Property<int32_t>("_xp", &LevelStartingState::setXp)
      .Property<std::vector<std::string>>("_upgrades", &LevelStartingState::setUpgrades);
}

void AddRing(GameObject& go) {
  auto& ring = go.AddComponent<LineRenderer>();
  // Points are local to the mark, so the ring moves and scales with the zone, as the disc does.
  ring.setUseWorldSpace(false);
  ring.setLoop(true);
  ring.setStartWidth(kRingWidth);
  ring.setEndWidth(kRingWidth);
  ring.setStartColor(kDangerRed);
  ring.setEndColor(kDangerRed);
  ring.setPositionCount(kRingPoints);
  for (int i = 0; i < kRingPoints; ++i) {
    // 48 points lie 7.5 degrees apart: i = 12 is a quarter turn, giving x = 0 and z = 2. The last,
    // i = 47, stops at 352.5 degrees, and the loop setting draws the closing piece.
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRingPoints;
    ring.SetPosition(
        i, {kTestDamageZoneRadius * std::cos(angle), kMarkHeight, kTestDamageZoneRadius * std::sin(angle)});
  }
}

GameObject& MakeTestDamageSource(Scene& scene) {
  GameObject& go = scene.CreateGameObject("TestDamageSource");
  go.AddComponent<SphereCollider>(kTestDamageZoneRadius).setIsTrigger(true);
  go.AddComponent<TestDamageSource>();
  GameObject& mark = scene.CreateGameObject("Mark", &go.transform());
  // The primitive takes a diameter, hence twice the radius: 4 by 4 units for a radius of 2.
  auto& disc = mark.AddComponent<MeshRenderer>(
      Primitive::Disc, glm::vec3(2.0f * kTestDamageZoneRadius, 0.0f, 2.0f * kTestDamageZoneRadius));
  disc.setOffset({0.0f, kMarkHeight, 0.0f});
  disc.material().setColor({kDangerRed.r, kDangerRed.g, kDangerRed.b, kDiscAlpha});
  AddRing(mark);
  return go;
}

GameObject& MakeStartingState(Scene& scene) {
  GameObject& go = scene.CreateGameObject("StartingState");
  go.AddComponent<LevelStartingState>();
  return go;
}

}  // namespace

void RegisterTestLevelPrefabs(Assets& assets) {
  RegisterSceneFields();
  assets.RegisterPrefab("Level/TestDamageSource", &MakeTestDamageSource);
  assets.RegisterPrefab("Level/StartingState", &MakeStartingState);
}

}  // namespace burrow
