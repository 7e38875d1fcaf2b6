#pragma once
// Makes the level's requirements and keeps them up to date: item requirements follow the player's
// items, quest requirements follow quest completions. Quest-tied spawners learn through it whether
// their quest runs.
//
// Every requirement it hands out is owned by the system and lives until the level ends.

#include <memory>
#include <string_view>
#include <vector>

#include "game/economy/i_basic_inventory_model.hpp"
#include "game/frame/base_system.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/binding_owner.hpp"
#include "game/requirements/duplex_item_requirement_model.hpp"
#include "game/requirements/i_quest_lookup.hpp"
#include "game/requirements/item_requirement_model.hpp"
#include "game/requirements/quest_active_requirement_model.hpp"
#include "game/requirements/quest_requirement_model.hpp"
#include "game/spawners/i_quest_activity_source.hpp"

namespace burrow {

class Context;
class ItemSystem;

class RequirementSystem final : public BaseSystem, public IQuestActivitySource, private BindingOwner {
 public:
  RequirementSystem() = default;
  ~RequirementSystem() override;

  void Inject(Injector& in) override;

  // Where quests come from; found among the level's systems when not set. Null: no quests.
  void SetQuestLookup(IQuestLookup* quests) { _questsSystem = quests; }
  IQuestLookup* QuestLookup() const { return _questsSystem; }

  // Met once the player holds the item (latched), checked at once.
  IRequirementModel& GetItemRequirement(std::string_view itemId);
  // Met while the activating item is held and the deactivating one is not, checked at once.
  IRequirementModel& GetItemRequirement(std::string_view activateItemId, std::string_view deactivateItemId);
  // Met once the quest is completed (latched), checked at once.
  IRequirementModel& GetQuestRequirement(std::string_view questId);
  // Met while the quest runs; null for an empty id or when no quest has it.
  IRequirementModel* GetQuestActiveRequirement(std::string_view questId);

  IObservableValue<bool>* QuestActivity(std::string_view questId) override;

 protected:
  void OnInit() override;
  void OnConnect() override;
  void OnClean() override;

 private:
  void OnInventoryChanged(const IBasicInventoryModel& inventory);
  void OnQuestCompleted(IRequirementQuest* const& quest);
  const IBaseInventoryModel* Inventory() const;
  IRequirementQuest* FindQuest(std::string_view questId);

  ItemSystem* _itemSystem = nullptr;
  IQuestLookup* _questsSystem = nullptr;
  Context* _context = nullptr;
  std::vector<std::unique_ptr<DuplexItemRequirementModel>> _duplexItemRequirementModels;
  std::vector<std::unique_ptr<ItemRequirementModel>> _requirementModels;
  std::vector<std::unique_ptr<QuestRequirementModel>> _questRequirementModels;
  // Not checked by the system (they follow their quests); kept only so they outlive their users.
  std::vector<std::unique_ptr<QuestActiveRequirementModel>> _questActiveRequirementModels;
  bool _reportedNoQuests = false;
};

}  // namespace burrow
