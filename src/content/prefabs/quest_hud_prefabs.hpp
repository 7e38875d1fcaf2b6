#pragma once
// The quests' pieces in the world and on the HUD:
//   "World/Elder"         the quest giver of the home base: a tall figure in a long rust-red robe with
//                         a white beard and a staff (the hero wears teal and no robe), his zone (a
//                         ToggleTrigger sphere in front of him), the anchor of his button, id "elder";
//   "UI/QuestGiverMarker" the "!" badge over a quest giver (rear HUD);
//   "UI/QuestCta"         the button that opens a giver's quest window (front HUD);
//   "UI/TutorialHint"     the first-run hint: "Drag to move" and a pointing hand (front HUD).
// BuildQuestHud adds the quest drawer, the progress toast and the first-run hint's controller to
// the main canvas.

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

class GameObject;
class LevelView;
class UiNode;

inline constexpr std::string_view kElderAddress = "World/Elder";
inline constexpr std::string_view kQuestGiverMarkerAddress = "UI/QuestGiverMarker";
inline constexpr std::string_view kQuestCtaAddress = "UI/QuestCta";
inline constexpr std::string_view kTutorialHintAddress = "UI/TutorialHint";
inline constexpr float kElderZoneRadius = 2.0f;

void RegisterQuestHudPrefabs(Assets& assets);
// The drawer (below the quest-drawer button), the toast (top centre) and the hint's controller, on
// the main canvas object `canvas` whose front HUD layer is `front`.
void BuildQuestHud(GameObject& canvas, UiNode& front, LevelView& view);

}  // namespace burrow
