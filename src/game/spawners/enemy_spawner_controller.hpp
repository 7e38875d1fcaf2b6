#pragma once
// The scene object of one spawner: where it stands is the centre of its spawn ring, wander and
// leash circles. It asks the spawner system for its model when it starts, and whenever the model
// signals it places that many waiting enemies around itself; when an enemy's death sequence ends
// it hands the model back to its spawner.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/scene/ref.hpp"
#include "game/entities/base_game_entity_controller.hpp"

namespace burrow {

class EnemyController;
class EnemyModel;
class EnemySpawnerModel;
class EnemySpawnerSystem;
class EnemySystem;
class IEnemyModel;
class IdComponent;

class EnemySpawnerController final : public BaseGameEntityController {
 public:
  // Scene data, in declaration order. The id component names the spawner (its record id); without
  // one set, the one on this object, else the object's name.
  Ref<IdComponent> _idComponent;
  // The row of the spawner table; empty: the spawner's id.
  std::string _configId;
  // World units around the object.
  float _minSpawnRadius = 1.0f;
  float _maxSpawnRadius = 4.0f;
  float _wanderRadius = 8.0f;
  float _leashRadius = 14.0f;

  void Inject(Injector& in) override;

  // The spawner's id as its id component gives it.
  std::string Id() const;
  // Null until started, and for a spawner that takes no part.
  EnemySpawnerModel* Model() const { return _model; }
  struct PlacedEnemy {
    EnemyModel* model = nullptr;
    EnemyController* controller = nullptr;
  };
  // The enemies this spawner has placed and not yet taken back, by model.
  const std::unordered_map<const IEnemyModel*, PlacedEnemy>& EnemyControllers() const {
    return _enemyControllers;
  }
  // Stops following the placed enemies (the level is being cleaned).
  void ForgetEnemies();

 protected:
  void OnStart() override;
  void OnApplicationQuit() override;
  void OnDestroyImplementation() override;

 private:
  void OnSpawnSignal(const int32_t& amount);
  void SetupEnemy(EnemyModel& model, EnemyController& enemy);
  void OnEnemyModelChanged(const IEnemyModel& model);

  EnemySpawnerSystem* _enemySpawnerSystem = nullptr;
  EnemySystem* _enemySystem = nullptr;
  EnemySpawnerModel* _model = nullptr;
  std::string _id;
  std::unordered_map<const IEnemyModel*, PlacedEnemy> _enemyControllers;
};

}  // namespace burrow
