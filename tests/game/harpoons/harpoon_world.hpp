/*
 * Puts a running engine, the systems and a hand-set attribute source into one object that each
 * harpoon test creates for itself. The constructor registers the prefabs, builds the ground, fills
 * the attributes and then starts the systems, so a test can add launchers and enemies straight
 * away. A value passed to FakeProvider's Set travels through the attribute system into the harpoon
 * models; launchers act on it when a frame runs. Time moves only through Frame and Play, and
 * through AddLauncher and AddEnemy, which run frames of their own.
 */
#pragma once
// A small running level for the harpoons: the attribute system (its stats read attributes a test
// sets: count, min, max, damage, frequency, pull), the enemy system with a horde crawler (30 hp)
// and a foot scrapper, the harpoon system with rows "Harpoon" and "Tentacle", a sand ground, and a
// launcher at the origin whose hooks wait 0.2 s and fly 0.3 s. Frames are 1/100 s.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_source.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/i_attribute_provider_model.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"
#include "game/frame/context.hpp"
#include "game/harpoons/harpoon_controller.hpp"
#include "game/harpoons/harpoon_hook_controller.hpp"
#include "game/harpoons/harpoon_system.hpp"
#include "game/level/level_context.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"
#include "game/worm/nav_mesh_area.hpp"

namespace burrow::test {

inline constexpr const char* kEnemyPrefab = "Test/Enemy";
inline constexpr const char* kHookPrefab = "Test/Hook";
// With this step the hook's 0.2 s wait is 20 frames and its 0.3 s flight is 30.
inline constexpr float kFrame = 0.01f;

// Upgrades as the attribute system sees them: attributes set by hand.
class FakeProvider final : public IAttributeProviderModel {
 public:
  // Hands out the live map, not a snapshot, so a reader holding the pointer sees later changes.
  const AttributeMap* Attributes() const override { return &attributes; }
  IObservable<>& OnAttributesChanged() override { return changed; }
  // The value is stored before the signal goes out, because observers read the map while they are
  // being notified. An unknown name is added, and the signal is sent even if the value is the same
  // as before.
  void Set(const std::string& name, float value) {
    attributes[name] = value;
    changed.Notify();
  }

  AttributeMap attributes;
  Signal<> changed;
};

// The leash of 60 reaches past the corners of the ground, about 56.6 from the origin, so no place
// on the mesh is outside it.
class OpenArea final : public IEnemySpawnArea {
 public:
  glm::vec3 Center() const override { return glm::vec3(0.0f); }
  float WanderRadius() const override { return 30.0f; }
  float LeashRadius() const override { return 60.0f; }
};

class HarpoonWorld {
 public:
  HarpoonWorld() {
    Assets& assets = Assets::Get(engine);
    assets.RegisterPrefab(kEnemyPrefab, &MakeEnemy);
    assets.RegisterPrefab(kHookPrefab, &MakeHook);
    NavMeshSource ground;
    // A square of 80 by 80 around the origin, far wider than the distances the tests use. It is
    // built before any enemy exists, since their agents are placed on this mesh.
    ground.surfaces.push_back(
        NavSurface{{{-40, -40}, {40, -40}, {40, 40}, {-40, 40}}, 0.0f, NavMeshArea::Worm, "sand"});
    Navigation::Get(engine).BuildMesh(ground);

    // Written straight into the map, as nothing observes the provider yet. Each attribute the
    // stats name gets a value, so none is missing when a model is computed; "pull" keeps its zero.
    for (const char* stat : {"count", "min", "max", "damage", "frequency", "pull"})
      provider.attributes[stat] = 0.0f;
    provider.attributes["count"] = 1.0f;
    provider.attributes["min"] = 1.5f;
    provider.attributes["max"] = 7.0f;
    provider.attributes["damage"] = 6.0f;
    provider.attributes["frequency"] = 2.0f;

    std::vector<EnemyConfigEntry> enemies;
    enemies.emplace_back("crawler", kEnemyPrefab, EnemyCombatType::Horde);
    // back() is the crawler only until the next row is added, so its health has to be set here.
    enemies.back().SetNumber("maxHealth", 30.0f);
    enemies.emplace_back("scrapper", kEnemyPrefab, EnemyCombatType::Foot);
    // Links the two naming layers: a harpoon row names the stat "Count", and the stat reads the
    // attribute "count", which a test sets.
    context.Add(
        std::make_unique<AttributeSystem>(ConfigTable(std::vector<StatConfigEntry>{{"Count", "count"},
                                                                                   {"Min", "min"},
                                                                                   {"Max", "max"},
                                                                                   {"Damage", "damage"},
                                                                                   {"Frequency", "frequency"},
                                                                                   {"Pull", "pull"}})));
    context.Add(std::make_unique<EnemySystem>(EnemiesConfig(ConfigTable(std::move(enemies)),
                                                            MultiConfigTable<ResourceDropConfigEntry>(),
                                                            MultiConfigTable<ItemDropConfigEntry>())));
    // Both rows read the same stats and differ only in the underground flag, so one Set changes
    // the numbers of both.
    context.Add(std::make_unique<HarpoonSystem>(ConfigTable(std::vector<HarpoonConfigEntry>{
        {"Harpoon", "Count", "Min", "Max", "Damage", "Frequency", "Pull", false},
        {"Tentacle", "Count", "Min", "Max", "Damage", "Frequency", "Pull", true}})));
    context.Initialize();
    // The provider joins once the systems are initialized, with its starting values already in
    // place for the first model.
    context.GetInstanceByType<AttributeSystem>()->AddAttributeProvider(provider);
    level = std::make_unique<LevelContext>(context);
  }
  // The scene is shut down first, while the systems and enemy models its components use still
  // exist; only then is the level released. A test may have released the level itself, so Release
  // has to accept a second call.
  ~HarpoonWorld() {
    engine.Quit();
    level->Release();
  }
  // The level is built on this object's own context and provider, so a copy would be tied to the
  // members of another world.
  HarpoonWorld(const HarpoonWorld&) = delete;
  HarpoonWorld& operator=(const HarpoonWorld&) = delete;

  EnemySystem& Enemies() { return *context.GetInstanceByType<EnemySystem>(); }
  HarpoonSystem& Harpoons() { return *context.GetInstanceByType<HarpoonSystem>(); }

  // A launcher at `position` on the row `row`, started (one frame).
  HarpoonController& AddLauncher(const std::string& row = "Harpoon", glm::vec3 position = glm::vec3(0.0f),
                                 const std::string& hookTemplate = kHookPrefab) {
    GameObject& worm = engine.scene().CreateGameObject("Worm");
    // The position goes on the parent; the launcher sits at its origin. Tests rely on that parent
    // too, as the range ring follows it.
    worm.transform().setPosition(position);
    GameObject& go = engine.scene().CreateGameObject("Launcher", &worm.transform());
    auto& launcher = go.AddComponent<HarpoonController>();
    // The fields are filled in before the frame below, in which the launcher starts and looks up
    // its row and hook template.
    launcher._modelId = row;
    launcher._hookTemplate = hookTemplate;
    launcher._existingTargetOutOfRangeTolerance = 1.5f;
    Frame();
    return launcher;
  }

  // An enemy of `row` standing at `position`, live after the frames it takes to be made.
  EnemyController& AddEnemy(const std::string& row, glm::vec3 position) {
    // The world owns the model, because the enemy is set up with a reference to it. The vector may
    // grow, but each model stays where it is on the heap.
    models.push_back(Enemies().GetModel(row, key));
    EnemyController* made = nullptr;
    // The callback captures local variables by reference and takes the newest model, so it has to
    // run before this method returns and before another enemy is added.
    Enemies().SpawnEnemyController(*models.back(), [&](EnemyController& enemy) {
      enemy.transform().setPosition(position);
      enemy.Setup(*models.back(), area, context);
      // As the enemy's first physics step would; its behaviours are not run, so it stands still.
      enemy.EnableAgent();
      if (NavMeshAgent* agent = enemy.Agent()) agent->Warp(position);
      made = &enemy;
    });
    // Stops as soon as the callback has delivered the enemy, so adding one moves the clock by
    // three frames at most.
    for (int i = 0; i < 3 && made == nullptr; ++i) Frame();
    return *made;
  }

  void Frame() { engine.Tick(kFrame); }
  void Play(float seconds) {
    // Rounded, not cut: a quotient such as 0.3 / 0.01 can fall just short of 30 in floating point,
    // and cutting it would lose a frame.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) Frame();
  }
  double Now() const { return engine.time().time(); }

  // Declared first and so destroyed last, after the systems and models that were used with its
  // scene.
  Engine engine;
  Context context;
  FakeProvider provider;
  std::unique_ptr<LevelContext> level;
  // One value shared by the enemy models, each of which is requested with it. It is declared
  // before them so that it outlives them.
  ObservableValue<bool> key{false};
  OpenArea area;
  std::vector<std::unique_ptr<EnemyModel>> models;

 private:
  static GameObject& MakeEnemy(Scene& scene) {
    GameObject& go = scene.CreateGameObject("Enemy");
    go.AddComponent<NavMeshAgent>();
    go.AddComponent<SphereCollider>(0.5f);
    Animator& animator = go.AddComponent<Animator>();
    AnimatorController controller("Enemy");
    controller.AddBool("IsWalking").AddBool("IsMeleeAttacking").AddBool("IsRangedAttacking");
    controller.AddFloat("Movement").AddFloat("AttackSpeed", 1.0f);
    controller.AddState("Idle", 1.0f).Loop();
    animator.SetController(controller);
    go.AddComponent<EnemyVisualController>();
    go.AddComponent<EnemyController>();
    return go;
  }

  static GameObject& MakeHook(Scene& scene) {
    GameObject& go = scene.CreateGameObject("Hook");
    auto& hook = go.AddComponent<HarpoonHookController>();
    hook._hookRenderers = {Ref<Renderer>(&go.AddComponent<MeshRenderer>(Primitive::Box, glm::vec3(0.2f)))};
    hook._ropeRenderer = Ref<LineRenderer>(&go.AddComponent<LineRenderer>());
    hook._numberOfSamples = 5;
    hook._timeBeforeLaunch = 0.2f;
    // Together with the wait before launch, a hook strikes 0.5 s after it gets its target, which
    // is 50 frames.
    hook._timeFromLaunchToImpact = 0.3f;
    hook._impactCurveLerpStartTime = 0.1f;
    hook._impactCurveLerpDuration = 0.1f;
    return go;
  }
};

}  // namespace burrow::test
