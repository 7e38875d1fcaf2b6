#pragma once
// Prefabs of the loot that lies on the ground: a pile of Scrap, a blob of Goo and an item, each a
// loot object with its spinning model. The drop tables name them in lootPrefab.

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kScrapPileLootAddress = "Loot/Scrap_Pile";
inline constexpr std::string_view kGooLootAddress = "Loot/Goo";
inline constexpr std::string_view kItemLootAddress = "Loot/Item";

// Registers the three prefabs above.
void RegisterLootPrefabs(Assets& assets);

}  // namespace burrow
