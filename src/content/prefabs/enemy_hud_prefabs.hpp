#pragma once
// The HUD pieces that float over an enemy, made by the canvas system in the rear HUD layer and moved
// by their billboard to the enemy's target point. Node names are read by outside checks:
//   EnemyHealthBar/Track/Fill        the bar (its fill pulled in to the health left)
//   EnemyHealthBar/Loot/Resource<n>/{Icon,Amount}   the resources it is sure to drop
//   QuestMarker/Mark                 the "!" over an enemy that carries what a quest wants

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kEnemyHealthBarAddress = "UI/EnemyHealthBar";
inline constexpr std::string_view kQuestMarkerAddress = "UI/QuestMarker";

// Registers "UI/EnemyHealthBar" (an EnemyView) and "UI/QuestMarker". Without a canvas the object is
// made bare and a warning says why.
void RegisterEnemyHudPrefabs(Assets& assets);

}  // namespace burrow
