/*
 * Builds the pieces of the underground attack from simple shapes, particle bursts and one HUD
 * timer. The two larger builders make their child objects first, then add a controller and hand it
 * references to those children, so the controller finds its parts by reference and not by name.
 * Explosions and beams are passed on as addresses instead, which match prefabs registered at the
 * end of the file. The timer needs a canvas layer and comes back without widgets if there is none.
 */
#include "content/prefabs/underground_prefabs.hpp"

#include <cmath>
#include <string>

#include "content/scene_fields/underground_scene_fields.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/log/debug.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/bindings/instant_radial_progress_bar_view.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/underground_attack/underground_attack.hpp"
#include "game/underground_attack/underground_attack_hole_controller.hpp"
#include "game/underground_attack/underground_attack_view.hpp"

namespace burrow {
namespace {

Color Rgb(float r, float g, float b) {
  return {r, g, b, 1.0f};
}

// Size and offset belong to the renderer, so the object's own transform stays free for its
// controller to move or scale.
MeshRenderer& AddShape(GameObject& object, Primitive primitive, glm::vec3 size, Color color,
                       glm::vec3 offset = glm::vec3(0.0f)) {
  auto& renderer = object.AddComponent<MeshRenderer>(primitive, size);
  renderer.setOffset(offset);
  renderer.material().setColor(color);
  return renderer;
}

// The position is relative to the parent, so the child is carried along when the parent moves or
// scales.
GameObject& Child(Scene& scene, GameObject& parent, const char* name, glm::vec3 localPosition) {
  GameObject& child = scene.CreateGameObject(name, &parent.transform());
  child.transform().setLocalPosition(localPosition);
  return child;
}

// Settings for a single puff: the steady rate is zero, so the particles come from one burst at
// time 0, and the particle limit equals the burst's count so that the whole burst fits. Neither
// awake nor looping starts it, so it stays still until something plays it. World space leaves the
// released particles where they are, even if the object moves on.
ParticleEffect::Settings Burst(int count, float speed, float size, float lifetime, float radius,
                               Color color) {
  ParticleEffect::Settings settings;
  settings.playOnAwake = false;
  settings.loop = false;
  settings.duration = 0.1f;
  settings.startLifetime = lifetime;
  settings.startSpeed = speed;
  settings.startSize = size;
  settings.startColor = color;
  settings.rateOverTime = 0.0f;
  settings.bursts = {{0.0f, count}};
  settings.shapeRadius = radius;
  settings.maxParticles = count;
  settings.simulationSpace = ParticleSimulationSpace::World;
  return settings;
}

GameObject& MakeAttackHole(Scene& scene) {
  GameObject& go = scene.CreateGameObject("AttackHole");
  AddShape(go, Primitive::Disc, {3.0f, 0.0f, 3.0f}, Rgb(0.07f, 0.05f, 0.03f), {0.0f, 0.02f, 0.0f});
  for (int i = 0; i < 8; ++i) {
    // Eight steps of 45 degrees close the circle: i = 2 is 90 degrees, which puts the stone at x =
    // 0, z = 1.7. The pit's radius is 1.5 and a stone is 0.5 wide, so stones reach from 1.45 to
    // 1.95 and cover the pit's edge.
    const float angle = static_cast<float>(i) * 45.0f * Mathf::Deg2Rad;
    GameObject& stone = Child(scene, go, "Stone", {1.7f * std::cos(angle), 0.15f, 1.7f * std::sin(angle)});
    AddShape(stone, Primitive::Sphere, {0.5f, 0.3f, 0.5f}, Rgb(0.15f, 0.11f, 0.08f));
  }
  // The cap that closes the pit while the hole is shut.
  GameObject& cap = Child(scene, go, "LockCap", {0.0f, 0.1f, 0.0f});
  // At 3.2 across it overlaps the 3.0 pit, and with its centre at 0.1 and a height of 0.2 it rests
  // on the ground.
  AddShape(cap, Primitive::Cylinder, {3.2f, 0.2f, 3.2f}, Rgb(0.35f, 0.33f, 0.32f));
  GameObject& badge = Child(scene, go, "BadgeAnchor", {0.0f, 2.0f, 0.0f});
  // The trigger has the pit's own radius, 3.0 / 2 = 1.5, so the stones lie outside or on its
  // border.
  auto& trigger = go.AddComponent<SphereCollider>(1.5f);
  trigger.setCenter({0.0f, 0.5f, 0.0f});
  trigger.setIsTrigger(true);
  auto& hole = go.AddComponent<UndergroundAttackHoleController>();
  // The controller gets the cap as a whole object, and of the badge anchor just the transform,
  // which marks a point 2 units above the pit.
  hole._lockedVisual = Ref<GameObject>(&cap);
  hole._lockedViewCenter = Ref<Transform>(&badge.transform());
  hole._explosionTemplate = std::string(kUndergroundExplosionAddress);
  return go;
}

GameObject& MakeUndergroundAttack(Scene& scene) {
  GameObject& go = scene.CreateGameObject("UndergroundAttack");
  // A diameter of 2 at scale 1: scaled to the worm's range, the pit's edge is where it catches.
  GameObject& ground = Child(scene, go, "GroundHole", {0.0f, 0.03f, 0.0f});
  AddShape(ground, Primitive::Disc, {2.0f, 0.0f, 2.0f}, Rgb(0.06f, 0.04f, 0.03f));
  // Set 0.02 above the ground disc; at equal heights the two flat discs would flicker through each
  // other.
  GameObject& mouth = Child(scene, go, "MouthHole", {0.0f, 0.05f, 0.0f});
  AddShape(mouth, Primitive::Disc, {1.0f, 0.0f, 1.0f}, Rgb(0.35f, 0.08f, 0.1f));
  GameObject& head = Child(scene, go, "Head", {0.0f, 0.3f, 0.0f});
  AddShape(head, Primitive::Sphere, {1.2f, 0.8f, 1.2f}, Rgb(0.58f, 0.25f, 0.2f));
  // The sides -1 and 1 give teeth at x = -0.35 and 0.35. They are children of the head, so moving
  // the head moves them too.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& tooth = Child(scene, head, "Tooth", {0.35f * side, 0.35f, 0.45f});
    AddShape(tooth, Primitive::Box, {0.12f, 0.3f, 0.12f}, Rgb(0.95f, 0.92f, 0.85f));
  }
  // A child of the root rather than of the head, so the point does not follow the head's own
  // movement.
  GameObject& target = Child(scene, go, "MouthTarget", {0.0f, 0.0f, 0.0f});
  // The radius starts at zero, so the trigger covers no area until a radius is set through the
  // reference stored below.
  auto& trigger = go.AddComponent<SphereCollider>(0.0f);
  trigger.setIsTrigger(true);
  auto& attack = go.AddComponent<UndergroundAttack>();
  attack._groundHole = Ref<Transform>(&ground.transform());
  attack._mouthHole = Ref<Transform>(&mouth.transform());
  attack._headTransform = Ref<Transform>(&head.transform());
  attack._collider = Ref<SphereCollider>(&trigger);
  attack._mouthEnemyTarget = Ref<Transform>(&target.transform());
  attack._explosionTemplate = std::string(kUndergroundExplosionAddress);
  attack._beamTemplate = std::string(kUndergroundBeamAddress);
  return go;
}

GameObject& MakeExplosion(Scene& scene) {
  GameObject& go = scene.CreateGameObject("UndergroundExplosion");
  go.AddComponent<ParticleEffect>(Burst(40, 7.0f, 0.45f, 0.6f, 1.5f, Rgb(0.79f, 0.63f, 0.36f)));
  return go;
}

GameObject& MakeBeam(Scene& scene) {
  GameObject& go = scene.CreateGameObject("UndergroundBeam");
  // Compared with the explosion, fewer particles leave faster from a narrower source: 24 at speed
  // 12 from a radius of 0.3, against 40 at speed 7 from 1.5.
  auto settings = Burst(24, 12.0f, 0.3f, 0.5f, 0.3f, Rgb(1.0f, 0.85f, 0.5f));
  go.AddComponent<ParticleEffect>(settings);
  return go;
}

GameObject& MakeTimerView(Scene& scene) {
  GameObject& object = scene.CreateGameObject("UndergroundAttackView");
  SceneCanvas* canvas = SceneCanvas::Main(scene);
  // A missing canvas and a missing layer both end as null, so the one check below covers the two
  // cases.
  UiNode* rear = canvas != nullptr ? canvas->canvas().Layer(Canvas::kRearHudLayer) : nullptr;
  if (rear == nullptr) {
    Debug::LogWarningF("{0}: the scene has no canvas with a rear HUD layer; the view has no widgets",
                       kUndergroundAttackViewAddress);
    return object;
  }
  UiElement& element = object.AddComponent<UiElement>(*rear, "UndergroundAttackView");
  UiNode& root = *element.Node();
  root.Transform().sizeDelta = {72.0f, 72.0f};
  root.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  UiNode& track = root.CreateChild("Track");
  track.Transform().Stretch();
  auto& trackImage = track.AddComponent<Image>("");
  trackImage.SetColor({0.12f, 0.13f, 0.19f, 0.8f});
  trackImage.SetRaycastTarget(false);
  UiNode& fill = root.CreateChild("Fill");
  fill.Transform().Stretch();
  auto& fillImage = fill.AddComponent<Image>("");
  fillImage.SetColor({0.91f, 0.77f, 0.28f, 1.0f});
  fillImage.SetType(ImageType::Filled);
  fillImage.SetFillMethod(FillMethod::Radial360);
  fillImage.SetRaycastTarget(false);
  // The bar is added before the view because the view keeps a reference to it; the bar in turn
  // drives the fill image, not the track.
  auto& ring = object.AddComponent<InstantRadialProgressBarView>();
  ring.SetProgressImage(fillImage);
  auto& view = object.AddComponent<UndergroundAttackView>();
  view._progressBarView = Ref<InstantRadialProgressBarView>(&ring);
  auto& billboard = object.AddComponent<BillboardController>();
  billboard._wrapper = element.NodeRef();
  return object;
}

}  // namespace

void RegisterUndergroundPrefabs(Assets& assets) {
  RegisterUndergroundSceneFields();
  assets.RegisterPrefab(std::string(kAttackHoleAddress), &MakeAttackHole);
  assets.RegisterPrefab(std::string(kUndergroundAttackAddress), &MakeUndergroundAttack);
  assets.RegisterPrefab(std::string(kUndergroundExplosionAddress), &MakeExplosion);
  assets.RegisterPrefab(std::string(kUndergroundBeamAddress), &MakeBeam);
  assets.RegisterPrefab(std::string(kUndergroundAttackViewAddress), &MakeTimerView);
}

}  // namespace burrow
