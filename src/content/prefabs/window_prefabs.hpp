#pragma once
// The game's windows and the windows controller that makes them: a dimmed, tappable background
// behind a dark panel with white text that pops in and shrinks away (DefaultWindowAnimation).

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

class WindowsController;

inline constexpr std::string_view kWindowsControllerAddress = "UI/WindowsController";
inline constexpr std::string_view kConfirmWindowAddress = "UI/ConfirmWindow";
inline constexpr std::string_view kOptionsListAddress = "UI/OptionsList";
inline constexpr std::string_view kCheatWindowAddress = "UI/CheatWindow";

// Lists the three windows above, the upgrade window (building_prefabs.hpp), the farm window
// (world_prefabs.hpp) and the two quest windows (quest_prefabs.hpp) in the controller's settings,
// under their names.
void ListGameWindows(WindowsController& controller);

// Registers the windows above and "UI/WindowsController" (its own canvas; its settings list the three
// windows under their names).
void RegisterWindowPrefabs(Assets& assets);

}  // namespace burrow
