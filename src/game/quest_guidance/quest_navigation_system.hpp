#pragma once
// Points the player at quests: knows which spawners hold the enemies and drops the started quests
// need (their enemies then carry a quest marker, and they spawn at once when the quest starts),
// which quest giver offers each quest, and what the camera should show for a quest.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.hpp"
#include "game/economy/string_map.hpp"
#include "game/enemies/enemies_config.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/binding_list.hpp"
#include "game/mvvm/signal.hpp"
#include "game/quests/i_quest_target_provider.hpp"

namespace burrow {

class EnemySpawnerModel;
class EnemySpawnerSystem;
class EnemySystem;
class GameObject;
class HeroesSystem;
class IQuestModel;
class QuestGiverController;
class QuestsSystem;

class QuestNavigationSystem final : public BaseSystem, public IQuestTargetProvider {
 public:
  // `enemiesConfig` (the enemy system's tables) must outlive the system.
  explicit QuestNavigationSystem(const EnemiesConfig& enemiesConfig);
  ~QuestNavigationSystem() override;

  void Inject(Injector& in) override;

  // The giver now offering `questId` (an earlier one is replaced); fires QuestGiverRegistered.
  void RegisterQuestGiver(std::string_view questId, QuestGiverController& giver);
  // The scene object of the quest's giver, or null (none registered, or it is gone).
  GameObject* GetQuestGiver(std::string_view questId) const;
  IObservable<>& QuestGiverRegistered() { return _questGiverRegistered; }

  // What the camera shows for the quest: its giver while it waits to be started or collected, else
  // the nearest live enemy of its active spawners, else the nearest such spawner; null when there is
  // nothing to show.
  GameObject* GetSuitableTarget(std::string_view questId) override;

  // The started, uncompleted quest counting that entity, or null.
  const std::string* QuestForEnemy(std::string_view enemyId) const;
  const std::string* QuestForResource(std::string_view resourceType) const;
  const std::string* QuestForItem(std::string_view itemId) const;
  // The spawners serving the quest (none: empty).
  const std::vector<EnemySpawnerModel*>& SuitableSpawners(std::string_view questId) const;

 protected:
  void OnConnect() override;
  void OnClean() override;

 private:
  struct Giver {
    std::string questId;
    Ref<QuestGiverController> controller;
  };

  void OnQuestStarted(IQuestModel* const& quest);
  void OnQuestCompleted(IQuestModel* const& quest);
  void OnSpawnersChanged(const std::vector<EnemySpawnerModel*>& spawners);
  void RebuildSearchMaps();
  void EvaluateSpawners();
  // The quest a spawner serves through its enemy, its enemy's item drops, then its resource drops.
  const std::string* FindQuestOf(const EnemySpawnerModel& spawner) const;
  void ForceSpawners(std::string_view questId);

  const EnemiesConfig& _enemiesConfig;
  QuestsSystem* _questsSystem = nullptr;
  EnemySystem* _enemySystem = nullptr;
  HeroesSystem* _heroesSystem = nullptr;
  EnemySpawnerSystem* _enemySpawnerSystem = nullptr;
  StringMap<std::string> _enemyToQuest;
  StringMap<std::string> _resourceToQuest;
  StringMap<std::string> _itemToQuest;
  StringMap<std::vector<EnemySpawnerModel*>> _suitableSpawners;
  std::vector<Giver> _givers;
  Signal<> _questGiverRegistered;
  BindingList _bindings;
};

}  // namespace burrow
