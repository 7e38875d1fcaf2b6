#pragma once
// The feedback effects' prefabs: floating numbers, the level badge, the vault's resource bubbles and
// flying icons, and the full-screen vignette the hurt and healed tints play on.

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

class GameObject;
class UiNode;
class VignetteFxController;

inline constexpr std::string_view kBubbleAddress = "UI/Bubble";
inline constexpr std::string_view kLevelUpBadgeAddress = "UI/LevelUpBadge";
inline constexpr std::string_view kBurstDetailAddress = "UI/BurstDetail";
inline constexpr std::string_view kItemHUDAddress = "UI/ItemHUD";
// The sprite the desktop build draws as an edge gradient rather than a picture.
inline constexpr std::string_view kVignetteSprite = "UI/Vignette";

// Registers the four prefabs above and the vignette sprite.
void RegisterEffectPrefabs(Assets& assets);

// A full-screen, tap-through vignette image as the last child of `parent` (clear until a tint plays)
// and the VignetteFxController on `host` that tints it with the style guide's damage red and heal green.
VignetteFxController& AddScreenVignette(GameObject& host, UiNode& parent);

}  // namespace burrow
