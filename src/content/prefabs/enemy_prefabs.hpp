#pragma once
// The enemies' prefabs, one per row of the enemy table: each kind its own silhouette and colour
// family from primitives (rust reds for the Foot kinds, purples for the Horde), a navigation agent
// sized and paced for it, a collider on the "Enemy" layer, the animator its visual controller drives
// (Idle, Walk, MeleeAttack, RangedAttack, the attack clip's event at the blow), the hit flash and
// death puff, a target point over its head and the addresses of its HUD pieces.
//
//   Enemies/<Kind>: EnemyController, NavMeshAgent, collider, Shadow, DeathPuff, TargetPoint,
//                   Visual (Animator, EnemyVisualController, EnemyFxController, the body's shapes)

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kScrapperAddress = "Enemies/Scrapper";
inline constexpr std::string_view kSpitterAddress = "Enemies/Spitter";
inline constexpr std::string_view kBruteAddress = "Enemies/Brute";
inline constexpr std::string_view kCrawlerAddress = "Enemies/Crawler";
inline constexpr std::string_view kBurrowerAddress = "Enemies/Burrower";
inline constexpr std::string_view kSandBeastAddress = "Enemies/SandBeast";

// The layer enemies are on ("Enemy"), named on first use; 0 without an engine to name it in.
int EnemyLayer();

// Registers the six enemy prefabs above and the enemies' scene values.
void RegisterEnemyPrefabs(Assets& assets);

}  // namespace burrow
