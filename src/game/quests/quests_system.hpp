#pragma once
// The level's quests: one model per row of the quest table (in table order), restored from and
// saved to its record, counting kills and collections while started, and presenting the
// quest-completed window once the camera has nothing left to show. Quest requirements, quest locks
// and quest-tied spawners find the quests through IQuestLookup.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/inventory_entry.hpp"
#include "game/economy/string_map.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/binding_list.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"
#include "game/quests/quest_model.hpp"
#include "game/quests/quest_type.hpp"
#include "game/quests/quests_config.hpp"
#include "game/requirements/i_quest_lookup.hpp"

namespace burrow {

class EnemySystem;
class IEnemyModel;
class ItemSystem;
class NavigationSystem;
class ResourcesSystem;
class SaveSystem;
class WindowsSystem;

class QuestsSystem final : public BaseSystem, public IQuestLookup {
 public:
  static constexpr std::string_view SAVE_KEY = "quests";
  static constexpr std::string_view COMPLETED_WINDOW_NAME = "QuestCompletedWindow";

  explicit QuestsSystem(QuestsConfig config);
  ~QuestsSystem() override;

  void Inject(Injector& in) override;

  const QuestsConfig& Config() const { return _config; }
  // Every quest, in table order (made at initialisation).
  const std::vector<QuestModel*>& Quests() const { return _order; }
  bool HasQuest(std::string_view id) const;
  // The quest, or null with the error "QuestsSystem.GetQuest: can't find quest {id}!".
  QuestModel* GetQuest(std::string_view id) const;

  // The quests that are active and not collected, in table order; a new list on every change.
  IObservableValue<std::vector<IQuestModel*>>& ActiveQuests() { return _activeQuests; }
  IObservable<IQuestModel*>& QuestStartedSignal() { return _questStartedSignal; }
  IObservable<IQuestModel*>& QuestProgressSignal() { return _questProgressSignal; }
  IObservable<IQuestModel*>& QuestCompletedSignal() { return _questCompletedSignal; }

  // Starts the quest unless it is started or collected already (availability is the givers' call).
  void StartQuest(std::string_view questId);
  // For a completed, uncollected quest: gives its reward, collects it, makes the quests that wait on
  // it available, and presents the quest-completed window when the camera is free.
  void Collect(std::string_view questId);
  // Counts `amount` for every started, uncompleted quest of that type counting that entity.
  void CheckQuests(QuestType type, std::string_view entityId, int32_t amount);
  void PresentQuestCompleted(const IQuestModel& model);
  // Quest-completed windows waiting for the camera (or for the one open now) to finish.
  size_t PendingCompletedWindows() const { return _pendingCompleted.size(); }

  // IQuestLookup
  IRequirementQuest* FindQuest(std::string_view questId) override;
  IRequirementQuest* FirstQuestRewarding(std::string_view itemId) override;
  IObservable<IRequirementQuest*>& QuestCompleted() override { return _requirementQuestCompleted; }

 protected:
  void OnInit() override;
  void OnConnect() override;
  void OnClean() override;

 private:
  // What a quest counts, resolved once: quests with a missing row or an unknown type count nothing.
  struct Counter {
    QuestModel* quest;
    QuestType type;
    std::string_view entityId;
  };

  // One unit of the reward item; an instantly applied resource item pays its resources.
  void GiveReward(const std::string& itemId);
  void ActivateByPrerequisites();
  void SynchroniseActiveQuests();
  void OnQuestFlagChanged(const bool&);
  void OnQuestChanged(const IQuestModel& model);
  void OnEnemyKilled(const IEnemyModel& enemy);
  void OnResourceCollected(const InventoryEntry& entry);
  void OnItemCollected(const InventoryEntry& entry);
  void OnNavigationChanged(const bool&);
  bool CameraBusy() const;
  void PresentPendingCompleted();

  ResourcesSystem* _resourcesSystem = nullptr;
  EnemySystem* _enemySystem = nullptr;
  ItemSystem* _itemSystem = nullptr;
  SaveSystem* _saveSystem = nullptr;
  WindowsSystem* _windowsSystem = nullptr;
  NavigationSystem* _navigationSystem = nullptr;
  QuestsConfig _config;
  std::vector<std::unique_ptr<QuestModel>> _quests;
  std::vector<QuestModel*> _order;
  StringMap<QuestModel*> _questsById;
  std::vector<Counter> _counters;
  ObservableValue<std::vector<IQuestModel*>> _activeQuests;
  Signal<IQuestModel*> _questStartedSignal;
  Signal<IQuestModel*> _questProgressSignal;
  Signal<IQuestModel*> _questCompletedSignal;
  Signal<IRequirementQuest*> _requirementQuestCompleted;
  std::deque<const IQuestModel*> _pendingCompleted;
  bool _listeningToNavigation = false;
  bool _synchronising = false;
  bool _completedWindowOpen = false;
  BindingList _modelBindings;
  BindingList _gameBindings;
  BindingList _navigationBindings;
};

}  // namespace burrow
