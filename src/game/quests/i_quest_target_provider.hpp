#pragma once
// Where the quest window finds something to show for a quest (a spawner's enemy, loot, the vault).
// The quest guidance implements it; a level without guidance has nothing to show.

#include <string_view>

namespace burrow {

class GameObject;

class IQuestTargetProvider {
 public:
  virtual ~IQuestTargetProvider() = default;
  // An object the camera may visit for the quest, or null.
  virtual GameObject* GetSuitableTarget(std::string_view questId) = 0;

 protected:
  IQuestTargetProvider() = default;
  IQuestTargetProvider(const IQuestTargetProvider&) = default;
  IQuestTargetProvider& operator=(const IQuestTargetProvider&) = default;
};

}  // namespace burrow
