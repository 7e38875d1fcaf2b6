/*
 * Runs a level's quests, from building the models to counting, completion, rewards and the
 * completed window. OnInit creates the models from the config and saved data, and OnConnect then
 * subscribes to kills and pick-ups, which CheckQuests turns into progress. Collecting a quest
 * gives its reward, activates the quests waiting on it and queues its completed window. That queue
 * shows one window at a time and waits while the camera is navigating. Changes to a model are
 * saved through an observer and not by the methods that cause them.
 */
#include "game/quests/quests_system.hpp"

#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/economy/item_object.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/quests/quest_completed_window_view.hpp"
#include "game/saves/save_system.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow {

QuestsSystem::QuestsSystem(QuestsConfig config) : _config(std::move(config)) {}

QuestsSystem::~QuestsSystem() = default;

void QuestsSystem::Inject(Injector& in) {
  in(_resourcesSystem);
  in(_enemySystem);
  in(_itemSystem);
  in(_saveSystem);
  in(_windowsSystem);
  in(_navigationSystem);
}

void QuestsSystem::OnInit() {
  const auto& rows = _config.Quests().Entries();
  _quests.reserve(rows.size());
  _order.reserve(rows.size());
  for (const QuestConfigEntry* row : rows) {
    // A missing requirement is logged, but the quest is still created, so it can be found by id
    // and can serve as a prerequisite.
    const QuestRequirementConfigEntry* requirement =
        _config.QuestsRequirements().GetById(row->RequirementsId());
    if (requirement == nullptr) {
      Debug::LogErrorF(
          "QuestsSystem: quest {0} names requirement '{1}', which the requirements table lacks; "
          "it never progresses",
          row->Id(), row->RequirementsId());
    }
    std::optional<QuestSaveData> saved;
    if (_saveSystem != nullptr) saved = _saveSystem->Deserialize<QuestSaveData>(SAVE_KEY, row->Id());
    auto model = std::make_unique<QuestModel>(*row, requirement, saved);
    QuestModel* quest = model.get();
    _quests.push_back(std::move(model));
    // _quests owns the models, while _order and _questsById only point to them. The pointers stay
    // valid because each model is a separate heap object, even if the vector grows.
    _order.push_back(quest);
    _questsById.emplace(row->Id(), quest);

    const std::optional<QuestType> type = row->TryQuestType();
    if (!type) {
      Debug::LogErrorF(
          "QuestsSystem: quest {0} has questType '{1}', which is no quest type; it never progresses",
          row->Id(), row->QuestTypeName());
    }
    // Only a quest with a valid type and a filled requirement gets a counter; without one,
    // CheckQuests never reaches it.
    if (type && requirement != nullptr) {
      if (const std::optional<std::string_view> entity = requirement->GetRequiredEntityId())
        _counters.push_back(Counter{quest, *type, *entity});
    }
    for (IObservableValue<bool>* flag :
         {&quest->IsActive(), &quest->IsStarted(), &quest->IsCompleted(), &quest->IsCollected()}) {
      _modelBindings.Observe(*flag,
                             Callback<void(const bool&)>::Bind<&QuestsSystem::OnQuestFlagChanged>(this));
    }
    _modelBindings.Observe(static_cast<IObservable<IQuestModel>&>(*quest),
                           Callback<void(const IQuestModel&)>::Bind<&QuestsSystem::OnQuestChanged>(this));
  }
  // A second pass, since a prerequisite may stand later in the table than the quest that waits on
  // it.
  for (const QuestModel* quest : _order) {
    const std::string& prerequisite = quest->Config().QuestIdPrerequisite();
    if (!prerequisite.empty() && !HasQuest(prerequisite)) {
      Debug::LogErrorF(
          "QuestsSystem: quest {0} waits on quest '{1}', which the quest table lacks; it is never "
          "available",
          quest->Id(), prerequisite);
    }
  }
}

void QuestsSystem::OnConnect() {
  if (_enemySystem != nullptr) {
    _gameBindings.Observe(static_cast<IObservable<IEnemyModel>&>(_enemySystem->EnemyKilled()),
                          Callback<void(const IEnemyModel&)>::Bind<&QuestsSystem::OnEnemyKilled>(this));
  }
  if (_resourcesSystem != nullptr) {
    _gameBindings.Observe(
        _resourcesSystem->ResourceCollectedSignal(),
        Callback<void(const InventoryEntry&)>::Bind<&QuestsSystem::OnResourceCollected>(this));
  }
  if (_itemSystem != nullptr) {
    _gameBindings.Observe(_itemSystem->ItemCollectedSignal(),
                          Callback<void(const InventoryEntry&)>::Bind<&QuestsSystem::OnItemCollected>(this));
  }
  // Set before activation, so that flag changes refresh the active list from here on. The last
  // call still has to build the list when no quest was activated.
  _synchronising = true;
  ActivateByPrerequisites();
  SynchroniseActiveQuests();
}

// Subscriptions go before the models are destroyed, so no observer of this system is called by a
// quest being torn down.
void QuestsSystem::OnClean() {
  _gameBindings.DestroyAll();
  _navigationBindings.DestroyAll();
  _listeningToNavigation = false;
  _synchronising = false;
  _modelBindings.DestroyAll();
  for (auto& quest : _quests) quest->Destroy();
}

// Unlike GetQuest, this logs nothing for an unknown id, so it suits plain questions.
bool QuestsSystem::HasQuest(std::string_view id) const {
  return _questsById.find(id) != _questsById.end();
}

QuestModel* QuestsSystem::GetQuest(std::string_view id) const {
  if (const auto found = _questsById.find(id); found != _questsById.end()) return found->second;
  Debug::LogError("QuestsSystem.GetQuest: can't find quest " + std::string(id) + "!");
  return nullptr;
}

void QuestsSystem::StartQuest(std::string_view questId) {
  QuestModel* quest = GetQuest(questId);
  // Starting a started or collected quest does nothing, so the started signal is not sent twice
  // for it.
  if (quest == nullptr || quest->IsStarted().Value() || quest->IsCollected().Value()) return;
  quest->Start();
  _questStartedSignal.Notify(quest);
}

void QuestsSystem::Collect(std::string_view questId) {
  QuestModel* quest = GetQuest(questId);
  if (quest == nullptr || quest->IsCollected().Value() || !quest->IsCompleted().Value()) return;
  GiveReward(quest->Config().RewardItemId());
  quest->Collect();
  // Has to follow Collect, because waiting quests are activated only once their prerequisite reads
  // as collected.
  ActivateByPrerequisites();
  _pendingCompleted.push_back(quest);
  PresentPendingCompleted();
}

// Passes one event to every running quest that counts this type and id. Each gets the full amount:
// picking up 5 of a resource adds 5 to both of two quests that count it.
void QuestsSystem::CheckQuests(QuestType type, std::string_view entityId, int32_t amount) {
  // By index: a quest's observer may start another quest while the list is walked.
  for (size_t i = 0; i < _counters.size(); ++i) {
    const Counter& counter = _counters[i];
    if (counter.type != type || counter.entityId != entityId) continue;
    QuestModel* quest = counter.quest;
    // Skipping completed quests also keeps the completion signals below from being sent again by
    // later events.
    if (!quest->IsStarted().Value() || quest->IsCompleted().Value()) continue;
    quest->TaskProgress(amount);
    _questProgressSignal.Notify(quest);
    if (quest->IsCompleted().Value()) {
      _questCompletedSignal.Notify(quest);
      _requirementQuestCompleted.Notify(quest);
    }
  }
}

void QuestsSystem::PresentQuestCompleted(const IQuestModel& model) {
  if (_windowsSystem == nullptr) return;
  auto* view = _windowsSystem->Present<QuestCompletedWindowView>(
      COMPLETED_WINDOW_NAME, std::make_unique<QuestCompletedWindowViewModel>(model.Config().QuestName()));
  // The open flag is set only for a window that really appeared; otherwise no dismissal would ever
  // clear it and the queue would stay blocked.
  if (view == nullptr) return;
  _completedWindowOpen = true;
  // The next waiting quest's window opens once this one has gone (one window per name).
  view->OnDismiss().Add([this](IWindowView&) {
    _completedWindowOpen = false;
    PresentPendingCompleted();
  });
}

void QuestsSystem::GiveReward(const std::string& itemId) {
  if (itemId.empty() || _itemSystem == nullptr) return;
  // As a pick-up from loot: an instantly applied item is used up at once...
  _itemSystem->CollectFromLoot(itemId, 1);
  const ItemConfigEntry* row = _itemSystem->GetItemConfig(itemId);
  // Only an instantly applied item of the Resource type goes on to be applied below; for other
  // rewards the pick-up above is all that happens.
  if (row == nullptr || !row->InstantApply() || row->Type() != ItemType::Resource ||
      _resourcesSystem == nullptr)
    return;
  // ...and what it holds (a bundle of Scrap) must reach the player, or the reward is lost.
  Engine* engine = Engine::Current();
  ItemObject item;
  item.Initialize(*row, engine);
  item.ApplyItem(*_resourcesSystem, nullptr, engine);
}

IRequirementQuest* QuestsSystem::FindQuest(std::string_view questId) {
  return GetQuest(questId);
}

// The first match in table order, or null without a log entry when no quest rewards the item.
IRequirementQuest* QuestsSystem::FirstQuestRewarding(std::string_view itemId) {
  for (QuestModel* quest : _order) {
    if (quest->Config().RewardItemId() == itemId) return quest;
  }
  return nullptr;
}

// Activates the quests whose prerequisite has been collected. The test looks at collection and not
// at activation, so one pass is enough in whatever order the table lists them.
void QuestsSystem::ActivateByPrerequisites() {
  for (QuestModel* quest : _order) {
    if (quest->IsActive().Value()) continue;
    const auto prerequisite = _questsById.find(quest->Config().QuestIdPrerequisite());
    if (prerequisite != _questsById.end() && prerequisite->second->IsCollected().Value()) quest->Activate();
  }
}

// Rebuilds the whole list in table order, so a quest keeps its relative place however the flags
// change.
void QuestsSystem::SynchroniseActiveQuests() {
  std::vector<IQuestModel*> active;
  for (QuestModel* quest : _order) {
    if (quest->IsActive().Value() && !quest->IsCollected().Value()) active.push_back(quest);
  }
  _activeQuests.Setup(std::move(active));
}

void QuestsSystem::OnQuestFlagChanged(const bool&) {
  // Before the level connects, the list is made once, after the prerequisites have been applied.
  if (_synchronising) SynchroniseActiveQuests();
}

void QuestsSystem::OnQuestChanged(const IQuestModel& model) {
  if (_saveSystem == nullptr) return;
  // The cast holds because OnInit subscribes this handler to QuestModel objects only.
  const auto& quest = static_cast<const QuestModel&>(model);
  _saveSystem->Serialize(SAVE_KEY, quest.Id(), quest.GetSaveData());
}

void QuestsSystem::OnEnemyKilled(const IEnemyModel& enemy) {
  CheckQuests(QuestType::Elimination, enemy.Config().Id(), 1);
}

void QuestsSystem::OnResourceCollected(const InventoryEntry& entry) {
  CheckQuests(QuestType::ResourceCollection, entry.ObjectType(), entry.Amount());
}

void QuestsSystem::OnItemCollected(const InventoryEntry& entry) {
  CheckQuests(QuestType::ItemCollection, entry.ObjectType(), entry.Amount());
}

bool QuestsSystem::CameraBusy() const {
  return _navigationSystem != nullptr &&
         (_navigationSystem->IsNavigating() || _navigationSystem->HasNavigationQueue());
}

// Shows the next waiting window if nothing is in the way. It is called after a collect, after a
// window is dismissed and when navigation ends, so a quest held back by one obstacle gets another
// chance once that has gone.
void QuestsSystem::PresentPendingCompleted() {
  if (_pendingCompleted.empty() || _completedWindowOpen) return;
  if (CameraBusy()) {
    // One subscription is enough for the whole queue; the flag keeps further collects during the
    // same navigation from adding more.
    if (!_listeningToNavigation && _navigationSystem != nullptr) {
      _listeningToNavigation = true;
      _navigationBindings.Observe(
          static_cast<IObservable<bool>&>(_navigationSystem->OnNavigationChanged()),
          Callback<void(const bool&)>::Bind<&QuestsSystem::OnNavigationChanged>(this));
    }
    return;
  }
  const IQuestModel* next = _pendingCompleted.front();
  // Removed before it is shown, so a nested call during presentation cannot pick the same quest
  // again.
  _pendingCompleted.pop_front();
  PresentQuestCompleted(*next);
}

void QuestsSystem::OnNavigationChanged(const bool&) {
  // Navigation may stop while further targets are queued; the window waits for the last of them.
  if (CameraBusy()) return;
  // Listening stops here; the signal's snapshot lets an observer leave while it is being called.
  _listeningToNavigation = false;
  _navigationBindings.DestroyAll();
  // Comes after the bindings are dropped: if the camera is busy again, this call subscribes anew,
  // and that subscription must survive.
  PresentPendingCompleted();
}

}  // namespace burrow
