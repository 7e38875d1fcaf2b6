#pragma once
// The systems quests live among, with real saves: camera navigation, resources (Scrap in the cargo),
// the player's items, requirements and the quests system with the given rows (the Elder's first quests by
// default), registered in the game's order. No windows: the quest-completed window waits in the
// system's queue, where a test can see it.

#include <memory>
#include <string>
#include <vector>

#include "game/camera/navigation_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/quests/quests_system.hpp"
#include "game/requirements/requirement_system.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow::test {

struct QuestTables {
  std::vector<QuestConfigEntry> quests{
      {"q_01", "req_q_01", "Elimination", 5, "worm_whistle", "", "Clear the Heaps"},
      {"q_02", "req_q_02", "ResourceCollection", 150, "farm_permit", "q_01", "Bring It Home"},
      {"q_05", "req_q_05", "ItemCollection", 3, "bridge_pass", "q_02", "Shiny Things"}};
  std::vector<QuestRequirementConfigEntry> requirements{
      {"req_q_01", "scrapper", "", ""}, {"req_q_02", "", "", "Scrap"}, {"req_q_05", "", "crystal", ""}};
};

class QuestLevel {
 public:
  Context& Start(const QuestTables& tables = {}) {
    return saved.Start(std::make_unique<WindowsSystem>(nullptr), std::make_unique<NavigationSystem>(),
                       std::make_unique<ResourcesSystem>(ConfigTable(
                           std::vector<ResourceEntryConfig>{{"Scrap", true, 0, 100000, "Unload"}})),
                       std::make_unique<ItemSystem>(ConfigTable(std::vector<ItemConfigEntry>{
                           {"worm_whistle", "Generic"},
                           {"farm_permit", "Key"},
                           {"crystal", "Generic"},
                           {"bridge_pass", "Key"},
                           {"scrap_cache", "Resource", true, R"({"resourceType":"Scrap","amount":100})"}})),
                       std::make_unique<RequirementSystem>(),
                       std::make_unique<QuestsSystem>(QuestsConfig(
                           ConfigTable(std::vector<QuestConfigEntry>(tables.quests)),
                           ConfigTable(std::vector<QuestRequirementConfigEntry>(tables.requirements)))));
  }
  void Stop() { saved.Stop(); }

  QuestsSystem& Quests() { return saved.Get<QuestsSystem>(); }
  QuestModel& Quest(const std::string& id) { return *Quests().GetQuest(id); }
  ItemSystem& Items() { return saved.Get<ItemSystem>(); }
  ResourcesSystem& Resources() { return saved.Get<ResourcesSystem>(); }
  NavigationSystem& Navigation() { return saved.Get<NavigationSystem>(); }
  RequirementSystem& Requirements() { return saved.Get<RequirementSystem>(); }

  // Kills as the enemy system reports them, after the death sequence.
  void Kill(const std::string& enemyId, int count = 1) {
    for (int i = 0; i < count; ++i) Quests().CheckQuests(QuestType::Elimination, enemyId, 1);
  }
  // Starts the quest and counts it to its target.
  void Complete(const std::string& id) {
    Quests().StartQuest(id);
    QuestModel& quest = Quest(id);
    Quests().CheckQuests(*quest.Config().TryQuestType(), *quest.RequirementsConfig()->GetRequiredEntityId(),
                         quest.Config().TargetAmount());
  }

  SavedLevel saved;
};

}  // namespace burrow::test
