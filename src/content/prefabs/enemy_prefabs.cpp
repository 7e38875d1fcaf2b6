/*
 * Builds six enemy kinds out of primitive shapes and registers a builder for each. A Make function
 * describes its kind, lets MakeEnemy assemble the shared skeleton of agent, collider, shadow,
 * death puff, target point, animator and controllers, then hangs the body parts under the returned
 * visual object and names one of them as the main renderer. The components find each other through
 * refs, so a component has to exist before another can be pointed at it. Enemies with the same
 * name and clip lengths share one compiled animator program.
 */
#include "content/prefabs/enemy_prefabs.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/enemy_hud_prefabs.hpp"
#include "content/scene_fields/enemy_scene_fields.hpp"
#include "engine/animation/animator.hpp"
#include "engine/collision/box_collider.hpp"
#include "engine/collision/capsule_collider.hpp"
#include "engine/collision/physics.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_fx_controller.hpp"
#include "game/enemies/enemy_visual_controller.hpp"

namespace burrow {
namespace {

// Claimed by EnemyLayer only when no layer carries the enemy name yet; an existing one keeps its
// own index.
constexpr int ENEMY_LAYER = 9;
constexpr float kMeleeBlow = 0.5f;  // the swing lands halfway through its clip
// Also a fraction of the clip: the shot leaves at 60% of the throw.
constexpr float kThrowRelease = 0.6f;
constexpr const char* kKeyItem = "rusty_key";

// sRGB hex of the style guide, as the linear colour the renderers take.
Color Hex(unsigned rgb) {
  auto channel = [](unsigned value) {
    const float c = static_cast<float>(value) / 255.0f;
    // The standard sRGB decoding: bytes up to 10 take the straight part, the rest the power curve.
    // 0xB5 is 0.71 in sRGB and comes out near 0.46.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return {channel((rgb >> 16) & 0xFF), channel((rgb >> 8) & 0xFF), channel(rgb & 0xFF), 1.0f};
}

GameObject& Child(GameObject& parent, const char* name, glm::vec3 localPosition) {
  GameObject& child = parent.scene().CreateGameObject(name, &parent.transform());
  child.transform().setLocalPosition(localPosition);
  // The layer is copied once, at creation, so a parent must have its layer set before its children
  // are made.
  child.setLayer(parent.layer());
  return child;
}

// One primitive of the body on its own child, so every part can be placed and turned freely.
MeshRenderer& Shape(GameObject& parent, const char* name, Primitive primitive, glm::vec3 size, Color color,
                    glm::vec3 localPosition, glm::vec3 euler = glm::vec3(0.0f)) {
  GameObject& part = Child(parent, name, localPosition);
  part.transform().setLocalRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
  auto& renderer = part.AddComponent<MeshRenderer>(primitive, size);
  renderer.material().setColor(color);
  return renderer;
}

// Two white eyes looking along +z, so the high camera shows which way an enemy faces.
void Eyes(GameObject& visual, float height, float front, float apart, float size) {
  for (float side : {-1.0f, 1.0f}) {
    // `apart` is the distance between the eye centres: 0.3 puts them at x -0.15 and 0.15.
    Shape(visual, side < 0.0f ? "EyeLeft" : "EyeRight", Primitive::Sphere, glm::vec3(size), Colors::White,
          {apart * 0.5f * side, height, front});
  }
}

AnimatorController EnemyAnimator(const char* name, const EnemyVisualController& visual) {
  using V = EnemyVisualController;
  AnimatorController controller(name);
  controller.AddBool(V::IS_WALKING).AddBool(V::IS_MELEE_ATTACKING).AddBool(V::IS_RANGED_ATTACKING);
  // The attack speed starts at 1, so a clip runs at its own length until the parameter is set.
  controller.AddFloat(V::MOVEMENT).AddFloat(V::ATTACK_SPEED, 1.0f);
  controller.AddState("Idle", 1.5f).Loop();
  controller.AddState("Walk", 0.8f).Loop();
  // The attack speed stretches one clip to the row's seconds between blows; the blow is the event.
  controller.AddState("MeleeAttack", visual._meleeAttackClipLength)
      .Loop()
      .SpeedParameter(V::ATTACK_SPEED)
      .Event(kMeleeBlow, V::ATTACK_CLIP_EVENT);
  controller.AddState("RangedAttack", visual._rangedAttackClipLength)
      .Loop()
      .SpeedParameter(V::ATTACK_SPEED)
      .Event(kThrowRelease, V::ATTACK_CLIP_EVENT);
  // Starting from any state, a blow can interrupt walking as well as idling. The way out is by way
  // of Idle once the state's own flag drops, and from there the flags choose again.
  controller.AddAnyStateTransition("MeleeAttack").If(V::IS_MELEE_ATTACKING);
  controller.AddAnyStateTransition("RangedAttack").If(V::IS_RANGED_ATTACKING);
  controller.AddAnyStateTransition("Walk").If(V::IS_WALKING);
  controller.AddTransition("Walk", "Idle").IfNot(V::IS_WALKING);
  controller.AddTransition("MeleeAttack", "Idle").IfNot(V::IS_MELEE_ATTACKING);
  controller.AddTransition("RangedAttack", "Idle").IfNot(V::IS_RANGED_ATTACKING);
  return controller;
}

// Every enemy of a kind plays the same state machine: compiled once, shared by all of them.
std::shared_ptr<const AnimatorProgram> EnemyAnimatorProgram(const char* name,
                                                            const EnemyVisualController& visual) {
  // The key holds everything EnemyAnimator reads: the name and the two clip lengths. If that
  // function comes to depend on another field, the field must join the key, or enemies that differ
  // in it would share the wrong program.
  struct Compiled {
    std::string name;
    float melee, ranged;
    std::shared_ptr<const AnimatorProgram> program;
  };
  // Lives until the program ends and grows by one entry per distinct key. Nothing guards it, so
  // enemies are to be built on one thread.
  static std::vector<Compiled> compiled;
  for (const Compiled& entry : compiled) {
    // Comparing the floats exactly is enough, since the stored values are plain copies of the same
    // fields; a mismatch only costs another compile.
    if (entry.name == name && entry.melee == visual._meleeAttackClipLength &&
        entry.ranged == visual._rangedAttackClipLength) {
      return entry.program;
    }
  }
  compiled.push_back({name, visual._meleeAttackClipLength, visual._rangedAttackClipLength,
                      AnimatorProgram::Compile(EnemyAnimator(name, visual))});
  // The caller gets its own shared pointer, so later growth of the list does not disturb it.
  return compiled.back().program;
}

ParticleEffect& DeathPuff(GameObject& root, Color color, float size, float height) {
  ParticleEffect::Settings settings;
  settings.playOnAwake = false;
  settings.loop = false;
  settings.duration = 0.3f;
  // Gone by the time the shrunk enemy goes back to its pool (which clears what is left).
  settings.startLifetime = 0.32f;
  // Speed, particle size and radius grow together, so a bigger puff keeps its look: at size 1.6
  // they are 4.8, 0.48 and 0.8. Count and lifetime stay the same.
  settings.startSpeed = 3.0f * size;
  settings.startSize = 0.3f * size;
  settings.startColor = color;
  settings.rateOverTime = 0.0f;
  settings.bursts = {{0.0f, 18}};
  settings.shapeRadius = 0.5f * size;
  // In world space the particles stay where they burst, whatever the enemy's transform does
  // afterwards.
  settings.simulationSpace = ParticleSimulationSpace::World;
  GameObject& puff = Child(root, "DeathPuff", {0.0f, height, 0.0f});
  return puff.AddComponent<ParticleEffect>(settings);
}

// What every kind shares; `Body` fills in the silhouette under the returned visual object.
struct Kind {
  // Names the root object and is also part of the key for the shared animator program.
  const char* name;
  Color color;
  NavAgentSettings agent;
  float height;      // top of the body, for the target point
  float puffSize;    // the death puff's scale
  float shadowSize;  // across
};

// Plain references into the scene's objects, owning nothing; meant to be used up within the
// builder that asked for them.
struct Built {
  GameObject& root;
  GameObject& visual;
  EnemyVisualController& visualController;
  EnemyFxController& fx;
  EnemyController& controller;
};

// `addCollider` is a plain function pointer, so the lambdas passed in cannot capture. It lets each
// kind choose its collider shape while the rest works with the base type.
Built MakeEnemy(Scene& scene, const Kind& kind, Collider& (*addCollider)(GameObject&)) {
  GameObject& root = scene.CreateGameObject(kind.name);
  // Must come before any Child call, as children copy the root's layer.
  root.setLayer(EnemyLayer());
  auto& agent = root.AddComponent<NavMeshAgent>(kind.agent);
  Collider& collider = addCollider(root);
  // Raised slightly so the flat disc does not share a plane with the ground. It hangs from the
  // root, so moving or scaling the visual leaves it alone.
  GameObject& shadow = Child(root, "Shadow", {0.0f, 0.04f, 0.0f});
  shadow.AddComponent<MeshRenderer>(Primitive::Disc, glm::vec3(kind.shadowSize, 0.0f, kind.shadowSize))
      .material()
      .setColor({0.0f, 0.0f, 0.0f, 0.35f});
  // Halfway up the body, and under the root so that changes to the visual's transform do not reach
  // it.
  ParticleEffect& puff = DeathPuff(root, kind.color, kind.puffSize, 0.5f * kind.height);
  // 0.4 above the body's top: the Scrapper's height of 1.05 gives 1.45. The HUD offsets are added
  // on top of this point.
  GameObject& target = Child(root, "TargetPoint", {0.0f, kind.height + 0.4f, 0.0f});

  // The looks get their own object, so they can be animated without moving the agent and collider
  // on the root.
  GameObject& visual = Child(root, "Visual", glm::vec3(0.0f));
  auto& visualController = visual.AddComponent<EnemyVisualController>();
  auto& animator = visual.AddComponent<Animator>();
  // The visual controller has to exist by now, because the program is built from its clip lengths.
  // Changing them on an enemy afterwards does not alter the compiled program.
  animator.SetController(EnemyAnimatorProgram(kind.name, visualController));
  auto& fx = visual.AddComponent<EnemyFxController>();
  fx._deathParticles = Ref<ParticleEffect>(&puff);
  visualController._animator = Ref<Animator>(&animator);
  visualController._agent = Ref<NavMeshAgent>(&agent);
  visualController._effectsController = Ref<EnemyFxController>(&fx);

  auto& controller = root.AddComponent<EnemyController>();
  controller._visualController = Ref<EnemyVisualController>(&visualController);
  controller._agent = Ref<NavMeshAgent>(&agent);
  controller._collider = Ref<Collider>(&collider);
  controller._targetPoint = Ref<Transform>(&target.transform());
  // The HUD pieces are passed as addresses, so both need to be registered before an enemy asks for
  // them.
  controller._enemyViewPrefab = std::string(kEnemyHealthBarAddress);
  controller._questMarkerPrefab = std::string(kQuestMarkerAddress);
  return {root, visual, visualController, fx, controller};
}

// The renderer the pop-in asks about: the biggest part, the one the camera sees first.
void MainRenderer(Built& built, MeshRenderer& renderer) {
  built.visualController._renderer = Ref<Renderer>(&renderer);
}

NavAgentSettings Agent(float radius, float height, float speed, float stoppingDistance) {
  NavAgentSettings agent;
  agent.radius = radius;
  agent.height = height;
  agent.speed = speed;
  // Four times the speed means a standing enemy reaches full speed in a quarter of a second,
  // whatever its kind.
  agent.acceleration = 4.0f * speed;
  agent.stoppingDistance = stoppingDistance;
  // The agent only moves the enemy; turning it is left to other code.
  agent.updateRotation = false;
  return agent;
}

// Foot kinds ------------------------------------------------------------------------------------------

GameObject& MakeScrapper(Scene& scene) {
  const Color rust = Hex(0xB5532F);
  const Kind kind{"Scrapper", rust, Agent(0.45f, 1.1f, 3.0f, 1.2f), 1.05f, 1.0f, 1.1f};
  Built built = MakeEnemy(scene, kind, [](GameObject& go) -> Collider& {
    auto& collider = go.AddComponent<BoxCollider>(glm::vec3(0.8f, 1.05f, 0.8f));
    // Half the height, so the box stands on the ground and ends at 1.05, level with the top of the
    // body.
    collider.setCenter({0.0f, 0.525f, 0.0f});
    return collider;
  });
  GameObject& v = built.visual;
  MainRenderer(built, Shape(v, "Body", Primitive::Box, {0.8f, 0.7f, 0.8f}, rust, {0.0f, 0.7f, 0.0f}));
  const Color dark = Hex(0x7A3420);
  for (int i = 0; i < 4; ++i) {
    // i picks the corner: its parity chooses left or right, its half of the range back or front. 0
    // is back left, 1 back right, 2 front left, 3 front right.
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 0.26f;
    const float z = (i < 2 ? -1.0f : 1.0f) * 0.26f;
    Shape(v, "Leg", Primitive::Capsule, {0.2f, 0.42f, 0.2f}, dark, {x, 0.2f, z});
  }
  // The body's front is at z 0.4; the visor spans 0.38 to 0.44, so it is sunk in a little and
  // still stands out. The eyes sit on its face.
  Shape(v, "Visor", Primitive::Box, {0.6f, 0.14f, 0.06f}, Hex(0x2B1A14), {0.0f, 0.82f, 0.41f});
  Eyes(v, 0.83f, 0.44f, 0.3f, 0.1f);
  return built.root;
}

GameObject& MakeSpitter(Scene& scene) {
  const Color green = Hex(0x7FA33A);
  const Kind kind{"Spitter", green, Agent(0.4f, 1.7f, 3.8f, 0.5f), 1.65f, 1.0f, 1.0f};
  Built built = MakeEnemy(scene, kind, [](GameObject& go) -> Collider& {
    auto& collider = go.AddComponent<CapsuleCollider>(0.38f, 1.7f);
    collider.setCenter({0.0f, 0.85f, 0.0f});
    return collider;
  });
  GameObject& v = built.visual;
  MainRenderer(built, Shape(v, "Body", Primitive::Cylinder, {0.7f, 1.2f, 0.7f}, green, {0.0f, 0.6f, 0.0f}));
  // The sac spans y 1.04 to 1.66, overlapping the body, which ends at 1.2, and making up the
  // kind's height of 1.65.
  Shape(v, "Sac", Primitive::Sphere, glm::vec3(0.62f), Hex(0xB4D665), {0.0f, 1.35f, 0.0f});
  // Turned a quarter about x, the cylinder points forward and reaches z 0.44, past the body's
  // radius of 0.35.
  Shape(v, "Mouth", Primitive::Cylinder, {0.24f, 0.2f, 0.24f}, Hex(0x3E5A17), {0.0f, 1.0f, 0.34f},
        {90.0f, 0.0f, 0.0f});
  Eyes(v, 1.2f, 0.33f, 0.28f, 0.12f);
  return built.root;
}

GameObject& MakeBrute(Scene& scene) {
  const Color brown = Hex(0x5B3A2E);
  const Kind kind{"Brute", brown, Agent(0.9f, 1.8f, 2.2f, 1.8f), 1.8f, 1.6f, 2.0f};
  Built built = MakeEnemy(scene, kind, [](GameObject& go) -> Collider& {
    // Fits the torso only: the fists reach out to x 1.25, beyond the box's half-width of 0.8.
    auto& collider = go.AddComponent<BoxCollider>(glm::vec3(1.6f, 1.8f, 1.2f));
    collider.setCenter({0.0f, 0.9f, 0.0f});
    return collider;
  });
  GameObject& v = built.visual;
  MainRenderer(built, Shape(v, "Body", Primitive::Box, {1.6f, 1.8f, 1.2f}, brown, {0.0f, 0.9f, 0.0f}));
  const Color fist = Hex(0x3F2820);
  for (float side : {-1.0f, 1.0f})
    Shape(v, side < 0.0f ? "FistLeft" : "FistRight", Primitive::Box, glm::vec3(0.5f), fist,
          {1.0f * side, 0.55f, 0.25f});
  Eyes(v, 1.45f, 0.61f, 0.5f, 0.16f);
  // The gate key it carries rides on its back, so the player knows which brute to hunt.
  MeshRenderer& key =
      Shape(v, "KeyBadge", Primitive::Sphere, glm::vec3(0.5f), Hex(0xE8C547), {0.0f, 1.4f, -0.75f});
  // The effects controller gets the badge together with the item id it stands for.
  built.fx._carriedItemBadge = Ref<GameObject>(&key.gameObject());
  built.fx._carriedItemId = kKeyItem;
  // Hidden from the start, so a brute shows no key until the badge is switched on.
  key.gameObject().SetActive(false);
  return built.root;
}

// Horde kinds -----------------------------------------------------------------------------------------

GameObject& MakeCrawler(Scene& scene) {
  const Color purple = Hex(0x8E5BB5);
  const Kind kind{"Crawler", purple, Agent(0.5f, 0.5f, 5.0f, 1.2f), 0.4f, 0.9f, 1.1f};
  Built built = MakeEnemy(scene, kind, [](GameObject& go) -> Collider& {
    // A ball cannot follow the flat body: it reaches 0.5 fore and aft where the body reaches 0.6,
    // and its top at 0.75 is above the body's 0.42.
    auto& collider = go.AddComponent<SphereCollider>(0.5f);
    collider.setCenter({0.0f, 0.25f, 0.0f});
    return collider;
  });
  GameObject& v = built.visual;
  MainRenderer(built, Shape(v, "Body", Primitive::Sphere, {0.9f, 0.4f, 1.2f}, purple, {0.0f, 0.22f, 0.0f}));
  const Color dark = Hex(0x5E3A7D);
  for (float side : {-1.0f, 1.0f})
    Shape(v, side < 0.0f ? "PincerLeft" : "PincerRight", Primitive::Capsule, {0.12f, 0.4f, 0.12f}, dark,
          {0.22f * side, 0.15f, 0.62f}, {90.0f, 0.0f, 0.0f});
  Eyes(v, 0.34f, 0.45f, 0.26f, 0.1f);
  return built.root;
}

GameObject& MakeBurrower(Scene& scene) {
  const Color lilac = Hex(0xB58ED6);
  // The fastest kind at 7.0, which through Agent gives it an acceleration of 28.
  const Kind kind{"Burrower", lilac, Agent(0.3f, 0.5f, 7.0f, 1.0f), 0.5f, 0.6f, 0.7f};
  Built built = MakeEnemy(scene, kind, [](GameObject& go) -> Collider& {
    auto& collider = go.AddComponent<SphereCollider>(0.3f);
    collider.setCenter({0.0f, 0.25f, 0.0f});
    return collider;
  });
  GameObject& v = built.visual;
  // The ring of churned sand it pops up from.
  Shape(v, "Mound", Primitive::Disc, {0.9f, 0.0f, 0.9f}, Hex(0xC9A15C), {0.0f, 0.03f, 0.0f});
  MainRenderer(built, Shape(v, "Body", Primitive::Sphere, glm::vec3(0.5f), lilac, {0.0f, 0.25f, 0.0f}));
  Eyes(v, 0.32f, 0.2f, 0.18f, 0.09f);
  return built.root;
}

GameObject& MakeSandBeast(Scene& scene) {
  const Color violet = Hex(0x4B2E6B);
  const Kind kind{"SandBeast", violet, Agent(1.2f, 1.6f, 2.4f, 2.5f), 1.6f, 2.2f, 2.6f};
  Built built = MakeEnemy(scene, kind, [](GameObject& go) -> Collider& {
    // The Z direction lays the collider along the body's 4.0 length. One radius serves both width
    // and height, so 0.9 falls between the body's half-width of 1.0 and half-height of 0.8.
    auto& collider = go.AddComponent<CapsuleCollider>(0.9f, 4.0f, CapsuleDirection::Z);
    collider.setCenter({0.0f, 0.8f, 0.0f});
    return collider;
  });
  GameObject& v = built.visual;
  // A capsule lies along y; turned about x its length runs nose to tail.
  MainRenderer(built, Shape(v, "Body", Primitive::Capsule, {2.0f, 4.0f, 1.6f}, violet, {0.0f, 0.8f, 0.0f},
                            {90.0f, 0.0f, 0.0f}));
  const Color spike = Hex(0x8A6BB0);
  const float spikeZ[] = {0.9f, 0.0f, -0.9f};
  const float spikeHeight[] = {0.8f, 1.0f, 0.7f};
  for (int i = 0; i < 3; ++i) {
    // The base runs from 1.55, just inside the back at 1.6, up by 0.6h, and the tip carries on
    // from there for another 0.5h. With h = 1 the base ends at 2.15 and the tip at 2.65. The
    // centre factors 0.3 and 0.85 follow from those lengths, so change them together.
    const float h = spikeHeight[i];
    // A wide base under a thin tip reads as a cone from above.
    Shape(v, "Spike", Primitive::Cylinder, {0.36f, h * 0.6f, 0.36f}, spike,
          {0.0f, 1.55f + h * 0.3f, spikeZ[i]});
    Shape(v, "SpikeTip", Primitive::Cylinder, {0.14f, h * 0.5f, 0.14f}, spike,
          {0.0f, 1.55f + h * 0.85f, spikeZ[i]});
  }
  Eyes(v, 1.1f, 1.85f, 0.7f, 0.2f);
  return built.root;
}

}  // namespace

// Finds the enemy layer by name and claims a fixed index if the name is not taken. Without an
// engine or physics service, or if the name cannot be set, enemies end up on layer 0. Once the
// name is set, later calls return at the lookup.
int EnemyLayer() {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return 0;
  Physics* physics = engine->GetService<Physics>();
  if (physics == nullptr) return 0;
  LayerNames& layers = physics->layers();
  const int found = layers.Find(EnemyController::ENEMY_LAYER_NAME);
  if (found >= 0) return found;
  return layers.SetName(ENEMY_LAYER, EnemyController::ENEMY_LAYER_NAME) ? ENEMY_LAYER : 0;
}

void RegisterEnemyPrefabs(Assets& assets) {
  // Registered along with the prefabs, so one call sets up both.
  RegisterEnemySceneFields();
  assets.RegisterPrefab(std::string(kScrapperAddress), &MakeScrapper);
  assets.RegisterPrefab(std::string(kSpitterAddress), &MakeSpitter);
  assets.RegisterPrefab(std::string(kBruteAddress), &MakeBrute);
  assets.RegisterPrefab(std::string(kCrawlerAddress), &MakeCrawler);
  assets.RegisterPrefab(std::string(kBurrowerAddress), &MakeBurrower);
  assets.RegisterPrefab(std::string(kSandBeastAddress), &MakeSandBeast);
}

}  // namespace burrow
