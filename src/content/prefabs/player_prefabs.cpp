/*
 * Builds the objects a player controls or meets first: the player manager, camera rig, hero with
 * his blade, worm, mount point and two test attack objects. Each builder creates a root, adds
 * child nodes with primitive shapes, and then wires the controllers by storing references to the
 * components it has just made. A part therefore has to exist before the line that refers to it.
 * Some links go by address instead, such as the hero's weapon and the worm's underground attack,
 * and those strings must match the registrations at the end. Hero and worm share one physics
 * layer, found or named on demand.
 */
#include "content/prefabs/player_prefabs.hpp"

#include <cmath>

#include "content/prefabs/harpoon_prefabs.hpp"
#include "content/prefabs/worm_body_prefabs.hpp"
#include "content/scene_fields/player_scene_fields.hpp"
#include "content/stand_ins/test_attack_hole.hpp"
#include "content/stand_ins/test_underground_attack.hpp"
#include "engine/animation/animator.hpp"
#include "engine/camera/scene_camera.hpp"
#include "engine/collision/capsule_collider.hpp"
#include "engine/collision/physics.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/decal.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/camera/camera_follow_controller.hpp"
#include "game/effects/camera_fx_controller.hpp"
#include "game/hero_attack/hero_attack_controller.hpp"
#include "game/hero_attack/hero_weapon_swing.hpp"
#include "game/hero_attack/range_decal.hpp"
#include "game/heroes/hero_character.hpp"
#include "game/heroes/hero_controller.hpp"
#include "game/heroes/mount_dismount_entry_point.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/heroes/player_movement_controller.hpp"
#include "game/worm/nav_mesh_area.hpp"
#include "game/worm/worm_controller.hpp"
#include "game/worm/worm_fx_controller.hpp"
#include "game/worm/worm_head_controller.hpp"

namespace burrow {
namespace {

// Index to claim when no layer carries the characters' name yet; an existing layer of that name
// wins.
constexpr int CHARACTERS_LAYER = 8;
// Used both to register the blade and as the hero's starting weapon, so the two cannot drift
// apart.
constexpr const char* HERO_BLADE = "Heroes/Weapons/Blade";

// sRGB hex of the style guide, as the linear colour the renderers take.
Color Hex(unsigned rgb) {
  auto channel = [](unsigned value) {
    const float c = static_cast<float>(value) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return {channel((rgb >> 16) & 0xFF), channel((rgb >> 8) & 0xFF), channel(rgb & 0xFF), 1.0f};
}

// Puts the mesh on the object itself and not on a child. The offset shifts what is drawn and
// leaves the transform alone, so children and rotation still work from the object's origin.
MeshRenderer& AddShape(GameObject& object, Primitive primitive, glm::vec3 size, Color color,
                       glm::vec3 offset = glm::vec3(0.0f)) {
  auto& renderer = object.AddComponent<MeshRenderer>(primitive, size);
  renderer.setOffset(offset);
  renderer.material().setColor(color);
  return renderer;
}

GameObject& Child(Scene& scene, GameObject& parent, const char* name, glm::vec3 localPosition) {
  GameObject& child = scene.CreateGameObject(name, &parent.transform());
  child.transform().setLocalPosition(localPosition);
  return child;
}

// Dust waits until a controller plays it. At 18 particles a second living 0.6 seconds, about 11
// are in the air at once. World space leaves them behind where they were born as the owner moves
// on.
ParticleEffect& AddDust(GameObject& object, Color color) {
  ParticleEffect::Settings settings;
  settings.playOnAwake = false;
  settings.duration = 1.0f;
  settings.startLifetime = 0.6f;
  settings.startSpeed = 1.0f;
  settings.startSize = 0.3f;
  settings.startColor = color;
  settings.rateOverTime = 18.0f;
  settings.shapeRadius = 0.6f;
  settings.simulationSpace = ParticleSimulationSpace::World;
  return object.AddComponent<ParticleEffect>(settings);
}

// The parameter names come from the controllers that set them, so a renamed constant stays
// matched. Mounting and attacking are bools: the state holds while the flag is true and falls back
// to Idle when it clears, and from there Run is reached again if the hero is moving.
AnimatorController HeroAnimator() {
  AnimatorController controller("Hero");
  controller.AddFloat(HeroController::ANIMATOR_MOVEMENT)
      .AddBool(HeroController::ANIMATOR_IS_MOUNTED)
      .AddBool(HeroAttackController::ANIMATOR_IS_ATTACKING)
      .AddFloat(HeroAttackController::ANIMATOR_ATTACK_SPEED, HeroAttackController::ATTACK_ANIMATION_SCALAR);
  controller.AddState("Idle", 2.0f).Loop();
  // Events at 0 and at half of the loop give two evenly spaced footfalls per cycle.
  controller.AddState("Run", 0.6f).Loop().Event(0.0f, "RunningStep").Event(0.5f, "RunningStep");
  controller.AddState("Ride", 2.0f).Loop();
  // One swing per loop: the arm draws back, then the blow lands a little past the middle.
  controller.AddState("Attack", 0.8f)
      .Loop()
      .SpeedParameter(HeroAttackController::ANIMATOR_ATTACK_SPEED)
      .Event(0.2f, HeroWeaponSwing::WIND_UP_EVENT)
      .Event(0.55f, HeroWeaponSwing::BLOW_EVENT);
  // Both comparisons are strict, so at exactly 0.1 neither transition fires and the current state
  // stays.
  controller.AddTransition("Idle", "Run").Greater(HeroController::ANIMATOR_MOVEMENT, 0.1f);
  controller.AddTransition("Run", "Idle").Less(HeroController::ANIMATOR_MOVEMENT, 0.1f);
  controller.AddAnyStateTransition("Ride").If(HeroController::ANIMATOR_IS_MOUNTED);
  controller.AddTransition("Ride", "Idle").IfNot(HeroController::ANIMATOR_IS_MOUNTED);
  controller.AddAnyStateTransition("Attack").If(HeroAttackController::ANIMATOR_IS_ATTACKING);
  controller.AddTransition("Attack", "Idle").IfNot(HeroAttackController::ANIMATOR_IS_ATTACKING);
  return controller;
}

AnimatorController WormHeadAnimator() {
  AnimatorController controller("WormHead");
  // A trigger and not a bool: one attack starts one bite, and the exit time of 1.0 lets it play to
  // its end before Idle returns.
  controller.AddTrigger(WormController::ANIMATOR_ID_ATTACKING);
  controller.AddState("Idle", 1.0f).Loop();
  controller.AddState("Bite", 0.4f).Event(0.4f, WormHeadController::BITE_EVENT);
  controller.AddAnyStateTransition("Bite").If(WormController::ANIMATOR_ID_ATTACKING);
  controller.AddTransition("Bite", "Idle").ExitTime(1.0f);
  return controller;
}

GameObject& MakePlayerManager(Scene& scene) {
  GameObject& go = scene.CreateGameObject("PlayerManager");
  go.AddComponent<PlayerManager>();
  return go;
}

// The follow controller places the pivot; the shake moves the camera about it, so a blow shows on top
// of the follow instead of being undone by it every late frame.
GameObject& MakeCameraRig(Scene& scene) {
  GameObject& go = scene.CreateGameObject("CameraRig");
  GameObject& pivot = Child(scene, go, "Pivot", glm::vec3(0.0f));
  GameObject& shake = Child(scene, pivot, "Shake", glm::vec3(0.0f));
  // The chain is root, pivot, shake, camera. Keeping the fixed tilt on the innermost node leaves
  // the shake node's own transform free for the jolt.
  GameObject& camera = Child(scene, shake, "Camera", glm::vec3(0.0f));
  // Tilted 55 degrees down. From a height of 16 the centre of the view meets level ground 16 / tan
  // 55° = 11.2 units ahead.
  camera.transform().setLocalRotation(Quaternion::Euler(55.0f, 0.0f, 0.0f));
  camera.AddComponent<SceneCamera>().camera().setFieldOfView(50.0f);
  auto& rig = go.AddComponent<CameraFollowController>();
  rig._camera = Ref<SceneCamera>(camera.GetComponent<SceneCamera>());
  rig._cameraPivot = Ref<Transform>(&pivot.transform());
  rig._offset = glm::vec3(0.0f, 16.0f, 0.0f);
  // A phone's screen is small and held close: a short, small jolt reads as a hit, a long one as noise.
  auto& fx = go.AddComponent<CameraFxController>();
  // Takes the shake node, not the root or the pivot: the follow controller holds the pivot, and
  // two writers on one transform would overwrite each other.
  fx._cameraRig = Ref<Transform>(&shake.transform());
  fx._shakeDuration = 0.3f;
  fx._shakeStrength = 0.3f;
  fx._shakeVibrato = 20;
  return go;
}

GameObject& MakeHero(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Hero");
  go.setLayer(CharactersLayer());
  NavAgentSettings agent;
  agent.speed = 5.0f;
  agent.radius = 0.4f;
  agent.height = 1.8f;
  // Hero and worm use different area masks, so their agents walk on separate parts of the mesh:
  // Platform here, Worm for the worm.
  agent.areaMask = NavMeshArea::Platform;
  // Turning is left to the movement controller, which has its own damping; an agent that also
  // turned the object would fight it.
  agent.updateRotation = false;
  go.AddComponent<NavMeshAgent>(agent);
  // A height of 1.8 centred at 0.9 puts the bottom of the capsule at the object's origin, at his
  // feet, and matches the agent's height.
  go.AddComponent<CapsuleCollider>(0.35f, 1.8f).setCenter({0.0f, 0.9f, 0.0f});
  auto& movement = go.AddComponent<PlayerMovementController>();
  movement._rotationUpdateDamp = 0.08f;

  GameObject& model = Child(scene, go, "Character", glm::vec3(0.0f));
  model.setLayer(CharactersLayer());
  auto& character = model.AddComponent<HeroCharacter>();
  character._animator = Ref<Animator>(&model.AddComponent<Animator>());
  // Reads through the reference set on the line above, so these two lines cannot be swapped.
  character._animator->SetController(HeroAnimator());
  const Color teal = Hex(0x1FA39A);
  character._mainRenderer =
      Ref<MeshRenderer>(&AddShape(model, Primitive::Capsule, {0.6f, 1.4f, 0.6f}, teal, {0.0f, 0.7f, 0.0f}));
  // The body capsule spans 0 to 1.4. A head of diameter 0.45 centred at 1.625 has its lowest point
  // at 1.625 - 0.225 = 1.4, so it rests exactly on the body.
  GameObject& head = Child(scene, model, "Head", {0.0f, 1.625f, 0.0f});
  character._maskRenderer =
      Ref<MeshRenderer>(&AddShape(head, Primitive::Sphere, glm::vec3(0.45f), Colors::White));
  character._headTransform = Ref<Transform>(&head.transform());
  // Hands are bare nodes under the model, so whatever hangs from them turns with the body. The
  // right one is also the arm that the weapon swing moves.
  GameObject& rightHand = Child(scene, model, "RightHand", {0.4f, 0.9f, 0.15f});
  character._rightHandTransform = Ref<Transform>(&rightHand.transform());
  GameObject& leftHand = Child(scene, model, "LeftHand", {-0.4f, 0.9f, 0.15f});
  character._leftHandTransform = Ref<Transform>(&leftHand.transform());
  // Lifted by 0.02 so the flat disc does not flicker against the ground at the same height.
  GameObject& shadow = Child(scene, go, "Shadow", {0.0f, 0.02f, 0.0f});
  AddShape(shadow, Primitive::Disc, {0.9f, 0.0f, 0.9f}, {0.0f, 0.0f, 0.0f, 0.35f});
  GameObject& dust = Child(scene, go, "RunDust", glm::vec3(0.0f));
  character._runningParticles = Ref<ParticleEffect>(&AddDust(dust, Hex(0xC9A15C)));

  // The ring lies on the ground under him, white as the game's zones, drawn only while locked on.
  GameObject& ring = Child(scene, go, "RangeRing", glm::vec3(0.0f));
  // Turns the decal's projection, along local +Z, straight down.
  ring.transform().setLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  auto& ringDecal = ring.AddComponent<Decal>();
  ringDecal.material().setColor({1.0f, 1.0f, 1.0f, 0.7f});
  auto& rangeDecal = ring.AddComponent<RangeDecal>();
  rangeDecal._decal = Ref<Decal>(&ringDecal);

  // Added after the parts it refers to: movement, character and collider already exist.
  auto& hero = go.AddComponent<HeroController>();
  hero._playerMovement = Ref<PlayerMovementController>(&movement);
  hero._character = Ref<HeroCharacter>(&character);
  hero._collider = Ref<Collider>(go.GetComponent<CapsuleCollider>());

  // On the body, so the blow faces where the hero has turned to his target.
  auto& attack = model.AddComponent<HeroAttackController>();
  attack._heroController = Ref<HeroController>(&hero);
  attack._rangeDecal = Ref<RangeDecal>(&rangeDecal);
  // Half sizes, so the box that takes the blow is 1.4 wide, 2 high and 1.5 deep.
  attack._hitBoxHalfExtends = glm::vec3(0.7f, 1.0f, 0.75f);
  attack._initialWeapon = HERO_BLADE;
  // Shares the object with the Animator whose Attack state raises the wind-up and blow events
  // named by this class.
  model.AddComponent<HeroWeaponSwing>()._arm = Ref<Transform>(&rightHand.transform());
  return go;
}

// A thin white blade held upright from the hand.
GameObject& MakeHeroBlade(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Blade");
  // The offset puts the grip near the low end: 0.9 long and centred at 0.35, the blade runs from
  // 0.1 below the hand to 0.8 above it.
  AddShape(go, Primitive::Box, {0.1f, 0.9f, 0.1f}, Colors::White, {0.0f, 0.35f, 0.0f});
  return go;
}

// The worm and fx controllers are added early because the parts made further down are stored in
// them or refer to them. The fx fields fill up along the way, while the worm's own references are
// set together at the end, once its parts exist.
GameObject& MakeWorm(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Worm");
  go.setLayer(CharactersLayer());
  NavAgentSettings agent;
  agent.speed = 8.0f;
  agent.radius = 0.8f;
  agent.areaMask = NavMeshArea::Worm;
  agent.avoidance = AvoidanceQuality::Good;
  agent.updateRotation = false;
  go.AddComponent<NavMeshAgent>(agent);
  // A trigger reports overlaps without pushing anything. It is centred on the head's height of 0.8
  // and, at radius 1, reaches slightly beyond the skull's radius of 0.8.
  auto& trigger = go.AddComponent<SphereCollider>(1.0f);
  trigger.setCenter({0.0f, 0.8f, 0.0f});
  trigger.setIsTrigger(true);
  auto& movement = go.AddComponent<PlayerMovementController>();
  movement._rotationUpdateDamp = 0.2f;
  auto& worm = go.AddComponent<WormController>();
  auto& fx = go.AddComponent<WormFxController>();

  const Color flesh = Hex(0xC7766A);
  GameObject& head = Child(scene, go, "Head", {0.0f, 0.8f, 0.0f});
  head.setLayer(CharactersLayer());
  GameObject& skull = Child(scene, head, "Skull", glm::vec3(0.0f));
  skull.setLayer(CharactersLayer());
  // The skull is the renderer the fx controller makes glow. With diameter 1.6 and its centre at
  // 0.8, it just touches the ground.
  fx._glowRenderer = Ref<MeshRenderer>(&AddShape(skull, Primitive::Sphere, glm::vec3(1.6f), flesh));
  // Turned to face forward and placed at 0.81, a hair outside the skull's radius of 0.8; any
  // closer and the sphere would hide the disc.
  GameObject& mouth = Child(scene, head, "Mouth", {0.0f, 0.0f, 0.81f});
  mouth.transform().setLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  AddShape(mouth, Primitive::Disc, {0.9f, 0.0f, 0.6f}, Hex(0x5A1F24));
  // One pass per side, mirrored in x. The eye centres lie about 0.83 from the skull's centre and
  // their radius is 0.11, so they are partly sunk into the surface.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& eye = Child(scene, head, side < 0.0f ? "EyeLeft" : "EyeRight", {0.35f * side, 0.45f, 0.6f});
    AddShape(eye, Primitive::Sphere, glm::vec3(0.22f), Colors::White);
  }
  auto& animator = head.AddComponent<Animator>();
  animator.SetController(WormHeadAnimator());
  // Sits beside the head's Animator, whose Bite state raises the event this class names; the
  // reference to the worm lets it pass the moment on.
  auto& headController = head.AddComponent<WormHeadController>();
  headController._wormController = Ref<WormController>(&worm);

  // Hangs from the worm's root and not from the head, so movement of the head node alone does not
  // carry the rider along.
  GameObject& anchor = Child(scene, go, "HeroAnchor", {0.0f, 1.5f, -0.4f});
  // One unit forward of the head's centre, just in front of the mouth. As a child of the head it
  // follows the bite.
  GameObject& bite = Child(scene, head, "BiteFx", {0.0f, 0.0f, 1.0f});
  ParticleEffect::Settings biteSettings;
  biteSettings.playOnAwake = false;
  biteSettings.loop = false;
  biteSettings.duration = 0.3f;
  biteSettings.startLifetime = 0.4f;
  biteSettings.startSpeed = 3.0f;
  biteSettings.startSize = 0.25f;
  biteSettings.startColor = Hex(0xE3A08F);
  biteSettings.rateOverTime = 0.0f;
  biteSettings.bursts = {{0.0f, 12}};
  biteSettings.shapeRadius = 0.4f;
  auto& biteFx = bite.AddComponent<ParticleEffect>(biteSettings);
  // The body follows the head's track; its segments are made below it.
  GameObject& body = Child(scene, go, "Body", glm::vec3(0.0f));
  AddWormBody(body);

  GameObject& surfaceTrail = Child(scene, go, "SurfaceTrail", glm::vec3(0.0f));
  // Sandy dust for the surface and dark earth for underground. Both are made idle by AddDust and
  // handed to the fx controller.
  fx._surfaceTrail = Ref<ParticleEffect>(&AddDust(surfaceTrail, Hex(0xC9A15C)));
  GameObject& undergroundTrail = Child(scene, go, "UndergroundTrail", glm::vec3(0.0f));
  fx._undergroundTrail = Ref<ParticleEffect>(&AddDust(undergroundTrail, Hex(0x4A3B2C)));
  GameObject& ribbon = Child(scene, go, "Trail", {0.0f, 0.05f, 0.0f});
  auto& trail = ribbon.AddComponent<TrailRenderer>();
  trail.setTime(1.2f);
  trail.setStartWidth(1.2f);
  trail.setEndWidth(0.0f);
  trail.setStartColor(Hex(0xC9A15C));
  trail.setEndColor({0.79f, 0.63f, 0.36f, 0.0f});
  fx._trailRenderer = Ref<TrailRenderer>(&trail);

  worm._playerMovement = Ref<PlayerMovementController>(&movement);
  worm._bodyController = Ref<Transform>(&body.transform());
  worm._wormFxController = Ref<WormFxController>(&fx);
  worm._heroAnchorPoint = Ref<Transform>(&anchor.transform());
  worm._headTransform = Ref<Transform>(&head.transform());
  worm._collider = Ref<Collider>(&trigger);
  worm._animator = Ref<Animator>(&animator);
  worm._attackFxParticles = Ref<ParticleEffect>(&biteFx);
  // An address, not a reference: it must equal the one registered for MakeTestUndergroundAttack.
  worm._undergroundAttackTemplate = "Level/TestUndergroundAttack";
  AddHarpoonLaunchers(scene, go);
  return go;
}

GameObject& MakeEntryPoint(Scene& scene) {
  GameObject& go = scene.CreateGameObject("MountDismountEntryPoint");
  AddShape(go, Primitive::Disc, {2.4f, 0.0f, 2.4f}, Colors::White, {0.0f, 0.03f, 0.0f});
  // Shifted forward by 0.3, so the bar covers -0.2 to 0.8 along Z and reads as pointing along the
  // object's +Z.
  GameObject& arrow = Child(scene, go, "Arrow", {0.0f, 0.05f, 0.3f});
  AddShape(arrow, Primitive::Box, {0.3f, 0.02f, 1.0f}, {0.2f, 0.2f, 0.2f, 1.0f});
  // The radius of 1.2 matches the painted disc, 2.4 across. The centre is raised by 0.5, so the
  // sphere covers a standing body better than one centred on the ground.
  auto& trigger = go.AddComponent<SphereCollider>(1.2f);
  trigger.setCenter({0.0f, 0.5f, 0.0f});
  trigger.setIsTrigger(true);
  GameObject& anchor = Child(scene, go, "Anchor", {0.0f, 0.0f, 0.0f});
  auto& point = go.AddComponent<MountDismountEntryPoint>();
  point._anchorPoint = Ref<Transform>(&anchor.transform());
  return go;
}

GameObject& MakeTestAttackHole(Scene& scene) {
  GameObject& go = scene.CreateGameObject("TestAttackHole");
  AddShape(go, Primitive::Disc, {3.0f, 0.0f, 3.0f}, Hex(0x4A3B2C), {0.0f, 0.02f, 0.0f});
  for (int i = 0; i < 6; ++i) {
    // Six stones, 60 degrees apart, close the ring at radius 1.7, just outside the hole's edge at
    // 1.5. Stone 1, for example, lands at x = 1.7 * cos 60° = 0.85 and z = 1.47. Mathf::Deg2Rad is
    // needed because the standard functions take radians.
    const float angle = static_cast<float>(i) * 60.0f * Mathf::Deg2Rad;
    GameObject& stone = Child(scene, go, "Stone", {1.7f * std::cos(angle), 0.15f, 1.7f * std::sin(angle)});
    AddShape(stone, Primitive::Sphere, {0.5f, 0.3f, 0.5f}, Hex(0x6B5B4E));
  }
  // Same radius as the dark disc, so the zone agrees with what is seen.
  auto& trigger = go.AddComponent<SphereCollider>(1.5f);
  trigger.setCenter({0.0f, 0.5f, 0.0f});
  trigger.setIsTrigger(true);
  go.AddComponent<TestAttackHole>();
  return go;
}

GameObject& MakeTestUndergroundAttack(Scene& scene) {
  GameObject& go = scene.CreateGameObject("TestUndergroundAttack");
  AddShape(go, Primitive::Disc, {4.0f, 0.0f, 4.0f}, Hex(0x5A1F24), {0.0f, 0.03f, 0.0f});
  go.AddComponent<TestUndergroundAttack>();
  return go;
}

}  // namespace

// Finds the characters' layer by name, or names layer 8 when there is none; later calls then find
// that name and get the same index. It returns 0 when there is no engine, no physics service, or
// the name cannot be set. The builders ask for it when an object is made, so the physics service
// has to be present by then for hero and worm to leave layer 0.
int CharactersLayer() {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return 0;
  Physics* physics = engine->GetService<Physics>();
  if (physics == nullptr) return 0;
  LayerNames& layers = physics->layers();
  const int found = layers.Find(WormController::CHARACTER_LAYERMASK_NAME);
  if (found >= 0) return found;
  return layers.SetName(CHARACTERS_LAYER, WormController::CHARACTER_LAYERMASK_NAME) ? CHARACTERS_LAYER : 0;
}

void RegisterPlayerPrefabs(Assets& assets) {
  // Comes along with the prefabs, so one call sets up both the scene fields and the builders.
  RegisterPlayerSceneFields();
  assets.RegisterPrefab("Level/PlayerManager", &MakePlayerManager);
  assets.RegisterPrefab("Level/CameraRig", &MakeCameraRig);
  assets.RegisterPrefab("Heroes/Hero", &MakeHero);
  assets.RegisterPrefab(HERO_BLADE, &MakeHeroBlade);
  assets.RegisterPrefab("Heroes/Worm", &MakeWorm);
  assets.RegisterPrefab("Level/MountDismountEntryPoint", &MakeEntryPoint);
  assets.RegisterPrefab("Level/TestAttackHole", &MakeTestAttackHole);
  assets.RegisterPrefab("Level/TestUndergroundAttack", &MakeTestUndergroundAttack);
}

}  // namespace burrow
