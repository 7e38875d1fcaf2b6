#pragma once
// A burst made from a prefab address where something happens (the sand bursting at a hole, the
// pit's explosion and beam): placed, played, and removed once its particles are surely gone.

#include <string_view>

#include <glm/vec3.hpp>

namespace burrow {

// Seconds an effect object is kept after it is played.
inline constexpr float ONE_SHOT_EFFECT_LIFETIME = 3.0f;

// Plays the effect at `position` with identity rotation. An empty address plays nothing; an address
// no prefab has is warned about by the assets and plays nothing. Needs a running engine.
void PlayOneShotEffect(std::string_view address, const glm::vec3& position);

}  // namespace burrow
