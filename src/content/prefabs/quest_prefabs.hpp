#pragma once
// The quest windows: "QuestWindow" (a quest's text, progress, icon and its start, search and collect
// buttons) and "QuestCompletedWindow" (the quest's name under the quest-complete banner).

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kQuestWindowAddress = "UI/QuestWindow";
inline constexpr std::string_view kQuestCompletedWindowAddress = "UI/QuestCompletedWindow";

void RegisterQuestPrefabs(Assets& assets);

}  // namespace burrow
