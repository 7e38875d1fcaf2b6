#include "content/prefabs/enemy_fx_prefabs.hpp"

#include <string>

#include "engine/effects/particle_effect.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemy_fx/enemy_damage_fx_spawner.hpp"
#include "game/enemy_fx/enemy_death_fx_spawner.hpp"
#include "game/enemy_fx/pooled_burst_controller.hpp"

namespace burrow {
namespace {

// A one-shot burst in world space: the enemy may move or vanish while its particles fly.
ParticleEffect::Settings Burst(int count, float speed, float size, float lifetime, float radius) {
  ParticleEffect::Settings settings;
  settings.playOnAwake = false;
  settings.loop = false;
  settings.duration = 0.1f;
  settings.startLifetime = lifetime;
  settings.startSpeed = speed;
  settings.startSize = size;
  settings.rateOverTime = 0.0f;
  settings.bursts = {{0.0f, count}};
  settings.shapeRadius = radius;
  settings.maxParticles = count;
  settings.simulationSpace = ParticleSimulationSpace::World;
  return settings;
}

void RegisterBurst(Assets& assets, std::string_view address, const char* name,
                   const ParticleEffect::Settings& settings) {
  assets.RegisterPrefab(std::string(address), [name, settings](Scene& scene) -> GameObject& {
    GameObject& go = scene.CreateGameObject(name);
    auto& effect = go.AddComponent<ParticleEffect>(settings);
    go.AddComponent<PooledBurstController>()._particles = Ref<ParticleEffect>(&effect);
    return go;
  });
}

}  // namespace

void RegisterEnemyFxPrefabs(Assets& assets) {
  // A hit: a few quick sparks, gone before the next swing.
  RegisterBurst(assets, EnemyDamageFxSpawner::kDefaultAddress, "EnemyHitBurst",
                Burst(8, 4.0f, 0.18f, 0.2f, 0.3f));
  // A death: the per-enemy puff's numbers at a middling enemy's size.
  RegisterBurst(assets, EnemyDeathFxSpawner::kDefaultAddress, "EnemyDeathBurst",
                Burst(18, 3.0f, 0.3f, 0.32f, 0.5f));
}

}  // namespace burrow
