#pragma once
// The underground attack's pieces: "World/AttackHole" (a ring of stones around a dark pit, a lock
// cap while shut and a level badge over it), "World/UndergroundAttack" (the pit that grows to the
// worm's range, its mouth and chewing head), the bursts "World/UndergroundExplosion" and
// "World/UndergroundBeam", and the dive timer "UI/UndergroundAttackView".

#include <string_view>

namespace burrow {

class Assets;

inline constexpr std::string_view kAttackHoleAddress = "World/AttackHole";
inline constexpr std::string_view kUndergroundAttackAddress = "World/UndergroundAttack";
inline constexpr std::string_view kUndergroundExplosionAddress = "World/UndergroundExplosion";
inline constexpr std::string_view kUndergroundBeamAddress = "World/UndergroundBeam";
inline constexpr std::string_view kUndergroundAttackViewAddress = "UI/UndergroundAttackView";

void RegisterUndergroundPrefabs(Assets& assets);

}  // namespace burrow
