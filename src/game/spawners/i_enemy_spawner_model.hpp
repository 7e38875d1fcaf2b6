#pragma once
// One spawner as the rest of the game sees it: its scene id and row, the area it spawns in and holds
// its enemies to, the signal that asks its scene object to place a number of enemies, and the two
// flags: key spawner (its enemies show a quest marker) and active (it spawns at all).

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "game/enemies/i_enemy_spawn_area.hpp"
#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/i_observable_value.hpp"
#include "game/mvvm/i_signal.hpp"
#include "game/spawners/enemy_spawner_config_entry.hpp"

namespace burrow {

class IEnemySpawnerModel : public virtual IObservable<IEnemySpawnerModel>, public IEnemySpawnArea {
 public:
  // The scene spawner's id (its record id), not the row's.
  virtual const std::string& Id() const = 0;
  virtual const EnemySpawnerConfigEntry& Config() const = 0;
  // Horizontal circles around Center, in world units.
  virtual float MinSpawnRadius() const = 0;
  virtual float MaxSpawnRadius() const = 0;
  // How many enemies to place now.
  virtual ISignal<int32_t>& SpawnSignal() = 0;
  virtual IObservableValue<bool>& IsKeySpawner() = 0;
  virtual IObservableValue<bool>& IsActive() = 0;
};

}  // namespace burrow
