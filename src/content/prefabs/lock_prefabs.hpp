#pragma once
// The lock controllers as level objects, and the labels over what they keep shut, made by the canvas
// system in the rear HUD layer and moved by their billboard over the locked object. Node names are
// read by outside checks:
//   LevelLock/Content/{Padlock,Lv,Level}           "Lv" and the required level, while locked
//   QuestLock/Content/Name                         the quest whose reward opens the lock
//   ItemLockThroughQuest/Content/{Key,QuestLock/Content/Name}   the quest that gives a missing item

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kLevelLockControllerAddress = "Level/LevelLockController";
inline constexpr std::string_view kQuestLockControllerAddress = "Level/QuestLockController";
inline constexpr std::string_view kLevelLockViewAddress = "UI/LevelLock";
inline constexpr std::string_view kQuestLockViewAddress = "UI/QuestLock";
inline constexpr std::string_view kItemLockThroughQuestViewAddress = "UI/ItemLockThroughQuest";

// Registers the two controllers (with their scene fields) and the three labels. Without a canvas a
// label is made bare and a warning says why.
void RegisterLockPrefabs(Assets& assets);

}  // namespace burrow
