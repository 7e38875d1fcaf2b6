#pragma once
// Prefabs of the worm's body: one body segment (three bone spheres in the worm's flesh, a ring round
// the middle) and the body object itself (the body controller with its own path container, set to
// build that segment), for the worm's prefab to put under the worm.

#include <string_view>

#include "engine/assets/assets.hpp"

namespace burrow {

inline constexpr std::string_view kWormBodySegmentAddress = "Worm/BodySegment";
inline constexpr std::string_view kWormBodyAddress = "Worm/Body";

class GameObject;
class WormBodyController;

// Makes `object` a worm body: its path container and its controller, set to build the segment prefab.
WormBodyController& AddWormBody(GameObject& object);

// Registers both addresses and the body's scene values.
void RegisterWormBodyPrefabs(Assets& assets);

}  // namespace burrow
