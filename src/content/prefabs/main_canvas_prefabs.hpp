#pragma once
// The level's main canvas: one SceneCanvas that carries the whole screen UI of a level — the rear HUD
// (the cargo bar over the hero, arrow labels, floating numbers), the front HUD (header with the level
// and the vault, hearts, drawer, quest-drawer and cheat buttons, the screen vignette) and the windows
// on top — with the controllers that run it: the windows controller, the level view, the player's
// feedback, the screen-shape and canvas-scaling controllers. The level file names this object as the
// level controller's `_windowsController`, `_mainCanvasController` and `_levelView`.

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kMainCanvasAddress = "UI/MainCanvas";

// Registers "UI/MainCanvas".
void RegisterMainCanvasPrefab(Assets& assets);

}  // namespace burrow
