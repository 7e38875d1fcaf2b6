#pragma once
// The configuration check of the quest tables, one line per problem naming the table, the row's line
// and the column:
// - quests: questType names a type; parameters names a requirement row whose one filled column is
//   of the kind the type counts and names an existing enemy, resource or item; the prerequisite is
//   empty or a quest, and prerequisites form no cycle; rewardItemId is empty or an item;
//   questGiverId is set; targetAmount is at least 1 (warning); the positive pomrikMissionIds are
//   unique and run 1..N without a gap; a warning when no spawner, drop or quest reward supplies
//   what a quest counts;
// - quest requirements: exactly one requirement column is filled;
// - spawners: activeQuestId is empty or a quest.

#include <string>

#include "game/config/config_check.hpp"

namespace burrow {

struct QuestsConfigAddresses {
  std::string quests = "config/quests.csv";
  std::string requirements = "config/quest_requirements.csv";
  std::string enemies = "config/enemies.csv";
  std::string items = "config/items.csv";
  std::string resources = "config/resources.csv";
  std::string spawners = "config/spawners.csv";
  std::string resourceDrops = "config/resource_drops.csv";
  std::string itemDrops = "config/item_drops.csv";
};

void AddQuestsConfigChecks(ConfigCheckRegistry& registry, const QuestsConfigAddresses& addresses = {});

}  // namespace burrow
