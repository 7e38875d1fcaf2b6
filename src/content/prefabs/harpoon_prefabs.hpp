#pragma once
// Prefabs of the worm's harpoons: the hooks ("Heroes/HarpoonHook", a steel barb on a dark rope;
// "Heroes/TentacleHook", a flesh-coloured claw on a sinewy rope) and the range ring a launcher
// shows ("Heroes/HarpoonRangeRing"), and the two launchers the worm carries, built into it.

#include <string_view>
#include <vector>

#include "engine/assets/assets.hpp"
#include "game/harpoons/harpoons_config_checks.hpp"

namespace burrow {

class GameObject;
class Scene;

inline constexpr std::string_view kHarpoonHookAddress = "Heroes/HarpoonHook";
inline constexpr std::string_view kTentacleHookAddress = "Heroes/TentacleHook";
inline constexpr std::string_view kHarpoonRangeRingAddress = "Heroes/HarpoonRangeRing";

// Names of the launchers' objects under the worm and the harpoons rows they use.
inline constexpr std::string_view kMainHarpoonObject = "MainHarpoon";
inline constexpr std::string_view kMainHarpoonRow = "Harpoon";
inline constexpr std::string_view kTentacleHarpoonObject = "TentacleHarpoon";
inline constexpr std::string_view kTentacleHarpoonRow = "Tentacle";

// Adds the main launcher on the worm's back and the tentacle launcher at its head, each with its
// own range ring, as children of `worm`.
void AddHarpoonLaunchers(Scene& scene, GameObject& worm);

// The launchers "Heroes/Worm" carries, for `burrow check`.
std::vector<PrefabHarpoonLauncher> WormHarpoonLaunchers();

void RegisterHarpoonPrefabs(Assets& assets);

}  // namespace burrow
