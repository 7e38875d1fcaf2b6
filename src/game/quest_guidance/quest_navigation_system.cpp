/*
 * Keeps lookup tables that lead from a started quest to the spawners serving it, and picks a scene
 * object to point at from them. A quest starting or completing rebuilds the three entity-to-quest
 * maps and then sorts the spawners against them; a change in the spawner list repeats only the
 * second step. Givers are registered separately and stay until the system is cleaned. The spawner
 * lists hold plain pointers, so they are only as good as the latest evaluation, while positions
 * are read afresh on each target request.
 */
#include "game/quest_guidance/quest_navigation_system.hpp"

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <limits>

#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/i_player_manager.hpp"
#include "game/quest_guidance/quest_giver_controller.hpp"
#include "game/quests/quests_system.hpp"
#include "game/spawners/enemy_spawner_controller.hpp"
#include "game/spawners/enemy_spawner_model.hpp"
#include "game/spawners/enemy_spawner_system.hpp"

namespace burrow {

namespace {

// The result points into the map, so what the QuestFor methods and FindQuestOf return lasts only
// until RebuildSearchMaps next clears the maps; copy the id to keep it longer.
const std::string* Find(const StringMap<std::string>& map, std::string_view key) {
  const auto found = map.find(key);
  return found != map.end() ? &found->second : nullptr;
}

// The hero's own position (on foot or riding); the actor in control when the scene has no hero.
glm::vec3 HeroPosition(const HeroesSystem* heroes) {
  if (heroes == nullptr) return glm::vec3(0.0f);
  if (const IPlayerManager* manager = heroes->PlayerManager()) {
    if (const GameObject* hero = manager->HeroObject()) return hero->transform().position();
  }
  return heroes->HeroPosition();
}

}  // namespace

QuestNavigationSystem::QuestNavigationSystem(const EnemiesConfig& enemiesConfig)
    : _enemiesConfig(enemiesConfig) {}

QuestNavigationSystem::~QuestNavigationSystem() = default;

void QuestNavigationSystem::Inject(Injector& in) {
  in(_questsSystem);
  in(_enemySystem);
  in(_heroesSystem);
  in(_enemySpawnerSystem);
}

// A null quests or spawner system just leaves out its subscriptions. The closing calls cover
// quests and spawners that existed before connecting, and the maps come first because
// EvaluateSpawners reads them.
void QuestNavigationSystem::OnConnect() {
  if (_questsSystem != nullptr) {
    _bindings.Observe(
        _questsSystem->QuestStartedSignal(),
        Callback<void(IQuestModel* const&)>::Bind<&QuestNavigationSystem::OnQuestStarted>(this));
    _bindings.Observe(
        _questsSystem->QuestCompletedSignal(),
        Callback<void(IQuestModel* const&)>::Bind<&QuestNavigationSystem::OnQuestCompleted>(this));
  }
  if (_enemySpawnerSystem != nullptr) {
    _bindings.Observe(
        _enemySpawnerSystem->Models(),
        Callback<void(
            const std::vector<EnemySpawnerModel*>&)>::Bind<&QuestNavigationSystem::OnSpawnersChanged>(this));
  }
  RebuildSearchMaps();
  EvaluateSpawners();
}

void QuestNavigationSystem::OnClean() {
  _bindings.DestroyAll();
  _suitableSpawners.clear();
  _givers.clear();
}

// One entry is kept per quest id: a second registration swaps the controller in place, and the
// signal fires either way.
void QuestNavigationSystem::RegisterQuestGiver(std::string_view questId, QuestGiverController& giver) {
  Ref<QuestGiverController> ref(&giver);
  bool replaced = false;
  for (Giver& entry : _givers) {
    if (entry.questId != questId) continue;
    entry.controller = ref;
    replaced = true;
    break;
  }
  if (!replaced) _givers.push_back(Giver{std::string(questId), ref});
  _questGiverRegistered.Notify();
}

GameObject* QuestNavigationSystem::GetQuestGiver(std::string_view questId) const {
  for (const Giver& entry : _givers) {
    if (entry.questId != questId) continue;
    return entry.controller ? &entry.controller->gameObject() : nullptr;
  }
  return nullptr;
}

GameObject* QuestNavigationSystem::GetSuitableTarget(std::string_view questId) {
  if (_questsSystem == nullptr) return nullptr;
  QuestModel* quest = _questsSystem->GetQuest(questId);
  if (quest == nullptr || !quest->IsActive().Value()) return nullptr;
  // A started, completed but uncollected quest sends the player back to the giver. If it is
  // collected and still active it goes on to the spawner lookup, where a completed quest has no
  // entry once the maps and spawners have been rebuilt, so the result is null.
  const bool waitsForCollection = quest->IsCompleted().Value() && !quest->IsCollected().Value();
  if (!quest->IsStarted().Value() || waitsForCollection) return GetQuestGiver(questId);

  const auto set = _suitableSpawners.find(questId);
  if (set == _suitableSpawners.end() || _enemySpawnerSystem == nullptr) return nullptr;

  const glm::vec3 hero = HeroPosition(_heroesSystem);
  GameObject* nearestSpawner = nullptr;
  float spawnerDistance = std::numeric_limits<float>::infinity();
  GameObject* nearestEnemy = nullptr;
  float enemyDistance = std::numeric_limits<float>::infinity();
  // One pass tracks both minimums. The comparisons are strict, so at equal distance the earlier
  // candidate stays, and starting from infinity lets the first finite distance win.
  for (EnemySpawnerModel* spawner : set->second) {
    if (!spawner->IsActive().Value()) continue;
    EnemySpawnerController* controller = _enemySpawnerSystem->GetController(*spawner);
    if (controller == nullptr) continue;
    const float toSpawner = glm::distance(hero, controller->transform().position());
    if (toSpawner < spawnerDistance) {
      spawnerDistance = toSpawner;
      nearestSpawner = &controller->gameObject();
    }
    for (const auto& [model, placed] : controller->EnemyControllers()) {
      if (placed.controller == nullptr || placed.model == nullptr || placed.model->Dead()) continue;
      const float toEnemy = glm::distance(hero, placed.controller->transform().position());
      if (toEnemy < enemyDistance) {
        enemyDistance = toEnemy;
        nearestEnemy = &placed.controller->gameObject();
      }
    }
  }
  // A live enemy wins whatever the distances: with a spawner 5 units away and its enemy 12 away,
  // the enemy is returned. A spawner is the answer only when no active one has a live enemy.
  return nearestEnemy != nullptr ? nearestEnemy : nearestSpawner;
}

const std::string* QuestNavigationSystem::QuestForEnemy(std::string_view enemyId) const {
  return Find(_enemyToQuest, enemyId);
}

const std::string* QuestNavigationSystem::QuestForResource(std::string_view resourceType) const {
  return Find(_resourceToQuest, resourceType);
}

const std::string* QuestNavigationSystem::QuestForItem(std::string_view itemId) const {
  return Find(_itemToQuest, itemId);
}

const std::vector<EnemySpawnerModel*>& QuestNavigationSystem::SuitableSpawners(
    std::string_view questId) const {
  // Returned by reference, so the empty result needs storage that outlives the call.
  static const std::vector<EnemySpawnerModel*> kNone;
  const auto found = _suitableSpawners.find(questId);
  return found != _suitableSpawners.end() ? found->second : kNone;
}

// The order matters: the new quest must be in the maps before spawners are matched, and matched
// before they can be forced. If an earlier quest already holds the same enemy, resource or item,
// the new one gets no spawners and nothing is forced.
void QuestNavigationSystem::OnQuestStarted(IQuestModel* const& quest) {
  RebuildSearchMaps();
  EvaluateSpawners();
  if (quest != nullptr) ForceSpawners(quest->Config().Id());
}

void QuestNavigationSystem::OnQuestCompleted(IQuestModel* const&) {
  // Dropping the completed quest frees its key, so another started quest counting the same thing
  // can take over its spawners.
  RebuildSearchMaps();
  EvaluateSpawners();
}

void QuestNavigationSystem::OnSpawnersChanged(const std::vector<EnemySpawnerModel*>&) {
  EvaluateSpawners();
}

void QuestNavigationSystem::RebuildSearchMaps() {
  _enemyToQuest.clear();
  _resourceToQuest.clear();
  _itemToQuest.clear();
  if (_questsSystem == nullptr) return;
  std::string searched;
  for (QuestModel* quest : _questsSystem->Quests()) {
    if (!quest->IsStarted().Value() || quest->IsCompleted().Value()) continue;
    const QuestRequirementConfigEntry* requirement = quest->RequirementsConfig();
    if (requirement == nullptr) continue;
    // When two started quests count the same thing, the earlier one in the table keeps it: that is
    // the one the player was sent after first.
    if (requirement->IsEnemy()) {
      _enemyToQuest.try_emplace(requirement->RequiredEnemyType(), quest->Id());
    } else if (requirement->IsResource()) {
      _resourceToQuest.try_emplace(requirement->RequiredResourceType(), quest->Id());
    } else if (requirement->IsItem()) {
      _itemToQuest.try_emplace(requirement->RequiredItemType(), quest->Id());
    } else {
      continue;
    }
    if (!searched.empty()) searched += ", ";
    searched += quest->Id();
  }
  Debug::LogDebug(fmt::format("QuestNavigationSystem: searching for quests [{0}]", searched));
}

void QuestNavigationSystem::EvaluateSpawners() {
  // Rebuilt from nothing, and the key mark is set or taken off on each non-null spawner, so marks
  // from a finished quest do not linger.
  _suitableSpawners.clear();
  if (_enemySpawnerSystem == nullptr) return;
  for (EnemySpawnerModel* spawner : _enemySpawnerSystem->Models().Value()) {
    if (spawner == nullptr) continue;
    if (const std::string* questId = FindQuestOf(*spawner)) {
      _suitableSpawners[*questId].push_back(spawner);
      spawner->SetAsKeySpawner();
    } else {
      spawner->UnsetAsKeySpawner();
    }
  }
}

// The first match wins, so a spawner serves at most one quest. If quest A counts the enemy and
// quest B an item it drops, the spawner goes to A alone and B's list does not include it.
const std::string* QuestNavigationSystem::FindQuestOf(const EnemySpawnerModel& spawner) const {
  const std::string& enemyId = spawner.Config().EnemyId();
  if (const std::string* quest = Find(_enemyToQuest, enemyId)) return quest;
  // An enemy id without a config row can still match by id above, but has no drops to search.
  const EnemyConfigEntry* enemy = _enemiesConfig.Enemies().GetById(enemyId);
  if (enemy == nullptr) return nullptr;
  // Drop rows count whatever their probability: a rare drop still comes from these spawners only.
  if (const auto* drops = _enemiesConfig.ItemsDrop().GetById(enemy->ItemsToDrop())) {
    for (const ItemDropConfigEntry& drop : *drops) {
      if (const std::string* quest = Find(_itemToQuest, drop.ItemId())) return quest;
    }
  }
  if (const auto* drops = _enemiesConfig.ResourcesDrop().GetById(enemy->ResourcesToDrop())) {
    for (const ResourceDropConfigEntry& drop : *drops) {
      if (const std::string* quest = Find(_resourceToQuest, drop.ResourceType())) return quest;
    }
  }
  return nullptr;
}

void QuestNavigationSystem::ForceSpawners(std::string_view questId) {
  const auto found = _suitableSpawners.find(questId);
  if (found == _suitableSpawners.end()) return;
  for (EnemySpawnerModel* spawner : found->second) {
    // Inactive spawners stay in the list but are not forced; GetSuitableTarget skips them in the
    // same way.
    if (spawner->IsActive().Value()) spawner->ForceSpawn();
  }
}

}  // namespace burrow
