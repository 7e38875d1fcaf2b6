/*
 * Builds requirement models on request, stores them in one list per kind, and re-checks the item
 * and quest lists when the inventory changes or a quest completes. OnInit settles where quests
 * come from and OnConnect subscribes to it, so a lookup set after that brings no completion
 * events. The models sit behind unique_ptr, which keeps handed-out references valid while the
 * lists grow. Equal ids are not shared: each successful request adds another model.
 */
#include "game/requirements/requirement_system.hpp"

#include <cstddef>
#include <list>
#include <string>

#include "engine/log/debug.hpp"
#include "game/economy/item_system.hpp"
#include "game/frame/context.hpp"

namespace burrow {

RequirementSystem::~RequirementSystem() {
  // Requirements observe quests and the inventory: undo those before anything dies.
  CleanupBindings();
}

void RequirementSystem::Inject(Injector& in) {
  in(_itemSystem);
  in(_context);
}

void RequirementSystem::OnInit() {
  // A lookup set beforehand wins; otherwise the first one the context lists is taken and the rest
  // are ignored.
  if (_questsSystem != nullptr || _context == nullptr) return;
  const std::list<IQuestLookup*> lookups = _context->GetSystems<IQuestLookup>();
  if (!lookups.empty()) _questsSystem = lookups.front();
}

void RequirementSystem::OnConnect() {
  if (_itemSystem != nullptr) {
    Observe(static_cast<IObservable<IBasicInventoryModel>&>(_itemSystem->PlayerInventory()),
            Callback<void(const IBasicInventoryModel&)>::Bind<&RequirementSystem::OnInventoryChanged>(this));
  }
  if (_questsSystem != nullptr) {
    Observe(_questsSystem->QuestCompleted(),
            Callback<void(IRequirementQuest* const&)>::Bind<&RequirementSystem::OnQuestCompleted>(this));
  }
}

void RequirementSystem::OnClean() {
  CleanupBindings();
  // The quests may go before this system does: let go of their flags now.
  for (const auto& model : _questActiveRequirementModels) model->Destroy();
}

const IBaseInventoryModel* RequirementSystem::Inventory() const {
  // Null until the item system is initialized, so a requirement made earlier skips its first check
  // and waits for an inventory change.
  return _itemSystem != nullptr && _itemSystem->Initialized() ? &_itemSystem->PlayerInventory() : nullptr;
}

IRequirementModel& RequirementSystem::GetItemRequirement(std::string_view itemId) {
  auto& model = _requirementModels.emplace_back(std::make_unique<ItemRequirementModel>(itemId));
  if (const IBaseInventoryModel* inventory = Inventory()) model->Check(*inventory);
  return *model;
}

IRequirementModel& RequirementSystem::GetItemRequirement(std::string_view activateItemId,
                                                         std::string_view deactivateItemId) {
  auto& model = _duplexItemRequirementModels.emplace_back(
      std::make_unique<DuplexItemRequirementModel>(activateItemId, deactivateItemId));
  if (const IBaseInventoryModel* inventory = Inventory()) model->Check(*inventory);
  return *model;
}

// An empty id returns before the warning, as it asks for no quest. The flag keeps the warning to
// one per system, naming the first id that was asked for.
IRequirementQuest* RequirementSystem::FindQuest(std::string_view questId) {
  if (questId.empty()) return nullptr;
  if (_questsSystem != nullptr) return _questsSystem->FindQuest(questId);
  if (!_reportedNoQuests) {
    _reportedNoQuests = true;
    Debug::LogWarningF(
        "RequirementSystem: the level has no quests; requirements on quest '{0}' and any other stay unmet",
        questId);
  }
  return nullptr;
}

// An unknown id still gets a model, since the caller receives a reference; the active variant
// below returns null instead.
IRequirementModel& RequirementSystem::GetQuestRequirement(std::string_view questId) {
  IRequirementQuest* quest = FindQuest(questId);
  auto& model = _questRequirementModels.emplace_back(std::make_unique<QuestRequirementModel>(questId, quest));
  // Needed for a quest completed before this request, whose completion event has already passed.
  model->Check();
  return *model;
}

IRequirementModel* RequirementSystem::GetQuestActiveRequirement(std::string_view questId) {
  if (questId.empty() || _questsSystem == nullptr) return nullptr;
  IRequirementQuest* quest = _questsSystem->FindQuest(questId);
  if (quest == nullptr) return nullptr;
  return _questActiveRequirementModels.emplace_back(std::make_unique<QuestActiveRequirementModel>(quest))
      .get();
}

// The returned flag belongs to a model made by this call, so callers should keep the pointer
// rather than ask again.
IObservableValue<bool>* RequirementSystem::QuestActivity(std::string_view questId) {
  IRequirementModel* requirement = GetQuestActiveRequirement(questId);
  return requirement != nullptr ? &requirement->IsActive() : nullptr;
}

void RequirementSystem::OnInventoryChanged(const IBasicInventoryModel& inventory) {
  // By index: an observer of a requirement may ask for a new one while the lists are walked.
  for (size_t i = 0; i < _duplexItemRequirementModels.size(); ++i)
    _duplexItemRequirementModels[i]->Check(inventory);
  for (size_t i = 0; i < _requirementModels.size(); ++i) _requirementModels[i]->Check(inventory);
}

// Which quest completed does not matter: the whole list is checked, and requirements already met
// return early. The walk is by index for the same reason as above.
void RequirementSystem::OnQuestCompleted(IRequirementQuest* const&) {
  for (size_t i = 0; i < _questRequirementModels.size(); ++i) _questRequirementModels[i]->Check();
}

}  // namespace burrow
