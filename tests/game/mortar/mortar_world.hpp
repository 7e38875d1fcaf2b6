#pragma once
// A small running level for the mortar: an engine with tweens and assets; the heroes system, with
// what it asks for (saves in a temporary folder) and a recording player manager (hero at a set
// position, worm above or below ground); the mortar system and the marker spawner; and stand-in
// shell and marker prefabs that note every instance made.
// Frames are a fixed 1/100 s, so flight times fall on whole frames.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/decal.hpp"
#include "engine/effects/particle_effect.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/heroes/fake_player_manager.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/mortar/mortar_hit_projection_controller.hpp"
#include "game/mortar/mortar_hit_projection_spawner.hpp"
#include "game/mortar/mortar_projectile_controller.hpp"
#include "game/mortar/mortar_system.hpp"

namespace burrow::test {

inline constexpr const char* kShell = "Mortar/Shell";
inline constexpr const char* kMarker = "Mortar/HitMarker";
inline constexpr float kFrame = 0.01f;
inline constexpr float kHeroHealth = 100.0f;

class MortarWorld {
 public:
  MortarWorld() {
    Tweens::Get(engine);
    RegisterShell(kShell, kMarker);
    RegisterMarker(kMarker);
    manager.heroPosition = {0.0f, 0.0f, 0.0f};
    // What the heroes system asks for, so the log holds only what the mortar says.
    level.Start(
        std::make_unique<NavigationSystem>(),
        std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{})),
        std::make_unique<ProgressSystem>(ProgressConfig(
            ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}}),
            InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))),
        std::make_unique<AttributeSystem>(
            ConfigTable(std::vector<StatConfigEntry>{{"HeroMaxHealth", "100"}, {"WormMaxHealth", "500"}})),
        std::make_unique<HeroesSystem>(ConfigTable(std::vector<HeroConfigEntry>{
                                           Row("Rider", "HeroMaxHealth"), Row("Worm", "WormMaxHealth")}),
                                       &manager),
        std::make_unique<MortarSystem>(&loot), std::make_unique<MortarHitProjectionSpawner>(&fx));
  }
  MortarWorld(const MortarWorld&) = delete;
  MortarWorld& operator=(const MortarWorld&) = delete;

  // A shell prefab whose spinning child is "Spin" and whose marker is `markerAddress`.
  void RegisterShell(const std::string& address, const std::string& markerAddress) {
    Assets::Get(engine).RegisterPrefab(address, [this, markerAddress](Scene& scene) -> GameObject& {
      GameObject& go = scene.CreateGameObject("Shell");
      auto& shell = go.AddComponent<MortarProjectileController>();
      shell._rotateTransform = Ref<Transform>(&scene.CreateGameObject("Spin", &go.transform()).transform());
      shell._mortarHitFxAddress = markerAddress;
      shellsMade.push_back(&shell);
      return go;
    });
  }
  void RegisterMarker(const std::string& address) {
    Assets::Get(engine).RegisterPrefab(address, [this](Scene& scene) -> GameObject& {
      GameObject& go = scene.CreateGameObject("Marker");
      auto& marker = go.AddComponent<MortarHitProjectionController>();
      auto& decal = go.AddComponent<Decal>();
      decal.setSize({1.0f, 1.0f, 3.0f});
      marker._decalProjector = Ref<Decal>(&decal);
      ParticleEffect::Settings settings;
      settings.playOnAwake = false;
      settings.loop = false;
      marker._groundImpactParticleSystem = Ref<ParticleEffect>(&go.AddComponent<ParticleEffect>(settings));
      marker._scaleDuration = 0.2f;
      marker._selfKillDelay = 0.5f;
      markersMade.push_back(&marker);
      return go;
    });
  }

  MortarSystem& Mortar() { return *&level.Get<MortarSystem>(); }
  MortarHitProjectionSpawner& Markers() { return *&level.Get<MortarHitProjectionSpawner>(); }
  HeroesSystem& Heroes() { return *&level.Get<HeroesSystem>(); }
  float HeroHealth() { return Heroes().HeroModel().Health().Value(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Tick(kFrame);
  }
  // Enough frames for `seconds` of game time.
  void Play(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame))); }

  Engine engine;
  Transform& loot = engine.scene().CreateGameObject("Loot").transform();
  Transform& fx = engine.scene().CreateGameObject("ParticleFx").transform();
  std::vector<std::string> events;
  FakePlayerManager manager{events};
  SavedLevel level;
  std::vector<MortarProjectileController*> shellsMade;
  std::vector<MortarHitProjectionController*> markersMade;

 private:
  static HeroConfigEntry Row(const char* id, const char* maxHealthStat) {
    HeroConfigEntry row(id);
    row.SetStat("MaxHealthStat", maxHealthStat);
    return row;
  }
};

}  // namespace burrow::test
