#pragma once
// A level's spawner side without a scene: the enemy table, a clock the test moves, and spawner
// models whose spawn signals are answered the way the spawner's scene object answers them (pop as
// many waiting models as asked), with every signal written down with its time.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/random/random.hpp"
#include "game/enemies/enemies_config.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/spawners/enemy_spawner_model.hpp"

namespace burrow::test {

inline EnemiesConfig ScrapperTable() {
  std::vector<EnemyConfigEntry> rows;
  rows.emplace_back("scrapper", "Enemies/Scrapper", EnemyCombatType::Foot);
  return EnemiesConfig(ConfigTable(std::move(rows)), MultiConfigTable<ResourceDropConfigEntry>(),
                       MultiConfigTable<ItemDropConfigEntry>());
}

struct Released {
  double time;
  int amount;
  bool operator==(const Released&) const = default;
};

// Answers one spawner's signals and keeps what came out, so the test can kill and push them back.
class SignalAnswerer {
 public:
  explicit SignalAnswerer(EnemySpawnerModel& model, const double& now) : _model(model), _now(now) {
    model.SpawnSignal().Observe(Callback<void(const int32_t&)>::Bind<&SignalAnswerer::OnSignal>(this));
  }
  ~SignalAnswerer() {
    _model.SpawnSignal().RemoveObservation(
        Callback<void(const int32_t&)>::Bind<&SignalAnswerer::OnSignal>(this));
  }
  SignalAnswerer(const SignalAnswerer&) = delete;
  SignalAnswerer& operator=(const SignalAnswerer&) = delete;

  std::vector<Released> released;
  std::vector<EnemyModel*> alive;

  // The oldest living enemy dies and goes back.
  void KillOne() {
    EnemyModel* enemy = alive.front();
    alive.erase(alive.begin());
    _model.PushEnemyModel(*enemy);
  }

 private:
  void OnSignal(const int32_t& amount) {
    released.push_back({_now, amount});
    for (int32_t i = 0; i < amount; ++i) {
      EnemyModel* enemy = _model.PopEnemyModel();
      if (enemy == nullptr) return;
      alive.push_back(enemy);
    }
  }

  EnemySpawnerModel& _model;
  const double& _now;
};

}  // namespace burrow::test
