/*
 * Keeps one fixed table of sprite addresses and serves it in two ways: as a read-only span for
 * code that asks which pictures exist, and as a loop that registers them with the asset table.
 * Both read the same array, so the list and the registrations cannot drift apart.
 */
#include "content/prefabs/ui_sprites.hpp"

#include <array>
#include <string>

namespace burrow {
namespace {

// Kept sorted, one picture per line, so a new icon is one line in a review.
constexpr std::array kUiSprites = std::to_array<std::string_view>({
    "Icons/Goo",
    "Icons/Items/BridgePass",
    "Icons/Items/Crystal",
    "Icons/Items/FarmPermit",
    "Icons/Items/RustyKey",
    "Icons/Items/ScrapCache",
    "Icons/Items/WormWhistle",
    "Icons/Quests/BringItHome",
    "Icons/Quests/ClearTheHeaps",
    "Icons/Quests/FromBelow",
    "Icons/Quests/RideTheSands",
    "Icons/Quests/ShinyThings",
    "Icons/Quests/TheBrutesKey",
    "Icons/Scrap",
    "Icons/Upgrades/FarmCapacity",
    "Icons/Upgrades/FarmRate",
    "Icons/Upgrades/HeroCargo",
    "Icons/Upgrades/HeroDamage",
    "Icons/Upgrades/HeroHealth",
    "Icons/Upgrades/HeroMagnet",
    "Icons/Upgrades/HeroSpeed",
    "Icons/Upgrades/HookCount",
    "Icons/Upgrades/HookDamage",
    "Icons/Upgrades/HookRange",
    "Icons/Upgrades/UndergroundAttack",
    "Icons/Upgrades/UndergroundRange",
    "Icons/Upgrades/WormRam",
    "Icons/Upgrades/WormSpeed",
    "Icons/Upgrades/WormVault",
    "UI/Arrow",
    "UI/CargoBar",
    "UI/CargoBarFull",
    "UI/DrawerGrip",
    "UI/DropIcon",
    "UI/Heart",
    "UI/HomeIcon",
    "UI/Key",
    "UI/Padlock",
    "UI/QuestDrawer",
    "UI/Vignette",
});

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it
// and have nothing to free.
std::span<const std::string_view> UiSpriteAddresses() {
  return kUiSprites;
}

void RegisterUiSprites(Assets& assets) {
  // A string view does not convert to a string by itself, hence the explicit copy.
  for (const std::string_view address : kUiSprites) assets.RegisterSprite(std::string(address));
}

}  // namespace burrow
