/*
 * Holds the table addresses as plain public strings with defaults, so scene set-up can overwrite a
 * single one and keep the rest. LevelController reads them through the accessors while it loads
 * the level, both to load the tables and to tell the config checks where they are; a change made
 * after that does not reload anything.
 */
#pragma once
// The addresses of the level's sixteen configuration tables (text resources under assets/). Scene
// data: the level file may point any of them elsewhere.

#include <string>

namespace burrow {

// The sixteen addresses feed twelve loads: nine tables load alone, enemies load with both drop
// tables, quests with their requirements, and progress with its rewards.
class LevelConfigsProvider {
 public:
  // The accessors return references into this object, so a caller that outlives the provider needs
  // its own copy.
  const std::string& ResourcesUrl() const { return _resourcesUrl; }
  const std::string& ItemsUrl() const { return _itemsUrl; }
  const std::string& StatsUrl() const { return _statsUrl; }
  const std::string& HeroesUrl() const { return _heroesUrl; }
  const std::string& HarpoonsUrl() const { return _harpoonsUrl; }
  const std::string& GatesUrl() const { return _gatesUrl; }
  const std::string& FarmsUrl() const { return _farmsUrl; }
  const std::string& EnemiesUrl() const { return _enemiesUrl; }
  // Read by the enemies load, and also named to the economy, loot, enemies and quests checks.
  const std::string& ResourcesDropUrl() const { return _resourceDropUrl; }
  const std::string& ItemDropUrl() const { return _itemDropUrl; }
  const std::string& SpawnersUrl() const { return _spawnersUrl; }
  const std::string& UpgradesUrl() const { return _upgradesUrl; }
  const std::string& QuestsUrl() const { return _questsUrl; }
  const std::string& QuestsRequirementsUrl() const { return _questsRequirementsUrl; }
  const std::string& ProgressConfigUrl() const { return _progressConfigUrl; }
  const std::string& RewardsConfigUrl() const { return _rewardsConfigUrl; }

  // Scene set-up: the level file names the tables it ships with.
  std::string _resourcesUrl = "config/resources.csv";
  std::string _itemsUrl = "config/items.csv";
  std::string _statsUrl = "config/stats.csv";
  std::string _heroesUrl = "config/heroes.csv";
  std::string _harpoonsUrl = "config/harpoons.csv";
  std::string _gatesUrl = "config/gates.csv";
  std::string _farmsUrl = "config/farms.csv";
  std::string _enemiesUrl = "config/enemies.csv";
  // The field is singular while its accessor, ResourcesDropUrl, is plural; both mean this one
  // address.
  std::string _resourceDropUrl = "config/resource_drops.csv";
  std::string _itemDropUrl = "config/item_drops.csv";
  std::string _spawnersUrl = "config/spawners.csv";
  std::string _upgradesUrl = "config/upgrades.csv";
  std::string _questsUrl = "config/quests.csv";
  std::string _questsRequirementsUrl = "config/quest_requirements.csv";
  std::string _progressConfigUrl = "config/progress.csv";
  std::string _rewardsConfigUrl = "config/rewards.csv";
};

}  // namespace burrow
