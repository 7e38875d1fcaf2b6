#include "content/prefabs/harpoon_prefabs.hpp"

#include <string>

#include "content/scene_fields/harpoon_scene_fields.hpp"
#include "engine/curves/animation_curve.hpp"
#include "engine/effects/decal.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/harpoons/harpoon_controller.hpp"
#include "game/harpoons/harpoon_hook_controller.hpp"
#include "game/hero_attack/range_decal.hpp"

namespace burrow {
namespace {

constexpr Color kSteel{0.55f, 0.58f, 0.62f, 1.0f};
constexpr Color kRope{0.22f, 0.17f, 0.12f, 1.0f};
constexpr Color kFlesh{0.57f, 0.18f, 0.15f, 1.0f};
constexpr Color kSinew{0.40f, 0.10f, 0.12f, 1.0f};

// The rope's height along its length as a share of the drop from the launcher to the enemy: a
// negative share lifts the rope above the launcher. It is coiled up before the throw, arcs high as
// it flies and lies nearly straight once the hook bites.
void SetRopeShape(HarpoonHookController& hook, float arc) {
  hook._launchXCurve = AnimationCurve{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  hook._windupYCurve = AnimationCurve{{0.0f, 0.0f, 0.0f, -2.0f * arc}, {1.0f, -arc, 0.0f, 0.0f}};
  hook._launchYCurve = AnimationCurve{
      {0.0f, 0.0f, 0.0f, -4.0f * arc}, {0.5f, -arc, 0.0f, 0.0f}, {1.0f, 1.0f, 4.0f * (1.0f + arc), 0.0f}};
  hook._impactYCurve = AnimationCurve{{0.0f, 0.0f, 0.0f, 0.8f}, {1.0f, 1.0f, 1.2f, 0.0f}};
}

GameObject& MakeHook(Scene& scene, const char* name, Color head, Color rope, float arc, float width) {
  GameObject& go = scene.CreateGameObject(name);
  auto& hook = go.AddComponent<HarpoonHookController>();
  // The barb points along the hook's forward, which looks from the launcher to the enemy.
  auto& shaft = go.AddComponent<MeshRenderer>(Primitive::Box, glm::vec3(0.08f, 0.08f, 0.5f));
  shaft.setOffset({0.0f, 0.0f, -0.2f});
  shaft.material().setColor(head);
  GameObject& barb = scene.CreateGameObject("Barb", &go.transform());
  barb.transform().setLocalRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
  auto& barbRenderer = barb.AddComponent<MeshRenderer>(Primitive::Box, glm::vec3(0.25f, 0.06f, 0.25f));
  barbRenderer.material().setColor(head);
  GameObject& line = scene.CreateGameObject("Rope", &go.transform());
  auto& ropeRenderer = line.AddComponent<LineRenderer>();
  ropeRenderer.setStartWidth(width);
  ropeRenderer.setEndWidth(width * 0.6f);
  ropeRenderer.setStartColor(rope);
  ropeRenderer.setEndColor(rope);
  hook._hookRenderers = {Ref<Renderer>(&shaft), Ref<Renderer>(&barbRenderer)};
  hook._ropeRenderer = Ref<LineRenderer>(&ropeRenderer);
  hook._ropeAttachPoint = Ref<Transform>(&go.transform());
  hook._numberOfSamples = 14;
  hook._timeBeforeLaunch = 0.2f;
  hook._timeFromLaunchToImpact = 0.3f;
  hook._impactCurveLerpStartTime = 0.15f;
  hook._impactCurveLerpDuration = 0.2f;
  SetRopeShape(hook, arc);
  return go;
}

GameObject& MakeHarpoonHook(Scene& scene) {
  return MakeHook(scene, "HarpoonHook", kSteel, kRope, 0.6f, 0.08f);
}

GameObject& MakeTentacleHook(Scene& scene) {
  return MakeHook(scene, "TentacleHook", kFlesh, kSinew, 0.3f, 0.2f);
}

// Steel grey, so it is not taken for the hero's white ring.
GameObject& MakeRangeRing(Scene& scene) {
  GameObject& go = scene.CreateGameObject("HarpoonRangeRing");
  go.transform().setLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  auto& decal = go.AddComponent<Decal>();
  decal.material().setColor({0.75f, 0.8f, 0.85f, 0.6f});
  go.AddComponent<RangeDecal>()._decal = Ref<Decal>(&decal);
  return go;
}

HarpoonController& AddLauncher(Scene& scene, GameObject& worm, std::string_view name, glm::vec3 position,
                               std::string_view row, std::string_view hook) {
  GameObject& go = scene.CreateGameObject(std::string(name), &worm.transform());
  go.transform().setLocalPosition(position);
  auto& launcher = go.AddComponent<HarpoonController>();
  GameObject& ring = MakeRangeRing(scene);
  ring.transform().SetParent(&worm.transform(), false);
  GameObject& source = scene.CreateGameObject("RopeSource", &go.transform());
  launcher._modelId = std::string(row);
  launcher._harpoonSource = Ref<Transform>(&source.transform());
  launcher._hookTemplate = std::string(hook);
  launcher._rangeDecal = Ref<RangeDecal>(ring.GetComponent<RangeDecal>());
  launcher._existingTargetOutOfRangeTolerance = 1.5f;
  return launcher;
}

}  // namespace

void AddHarpoonLaunchers(Scene& scene, GameObject& worm) {
  // A stubby steel mount behind the rider, the ropes leave from its top.
  HarpoonController& main =
      AddLauncher(scene, worm, kMainHarpoonObject, {0.0f, 1.7f, -1.0f}, kMainHarpoonRow, kHarpoonHookAddress);
  auto& mount =
      main.gameObject().AddComponent<MeshRenderer>(Primitive::Cylinder, glm::vec3(0.3f, 0.5f, 0.3f));
  mount.material().setColor(kSteel);
  main._harpoonSource->setLocalPosition({0.0f, 0.5f, 0.0f});
  // Over the head's place on the surface: while the worm attacks from below, its tentacles rise
  // from the pit around it.
  AddLauncher(scene, worm, kTentacleHarpoonObject, {0.0f, 0.3f, 0.9f}, kTentacleHarpoonRow,
              kTentacleHookAddress);
}

std::vector<PrefabHarpoonLauncher> WormHarpoonLaunchers() {
  const std::string worm = "Heroes/Worm";
  return {{worm, std::string(kMainHarpoonObject), std::string(kMainHarpoonRow)},
          {worm, std::string(kTentacleHarpoonObject), std::string(kTentacleHarpoonRow)}};
}

void RegisterHarpoonPrefabs(Assets& assets) {
  RegisterHarpoonSceneFields();
  assets.RegisterPrefab(std::string(kHarpoonHookAddress), &MakeHarpoonHook);
  assets.RegisterPrefab(std::string(kTentacleHookAddress), &MakeTentacleHook);
  assets.RegisterPrefab(std::string(kHarpoonRangeRingAddress), &MakeRangeRing);
}

}  // namespace burrow
