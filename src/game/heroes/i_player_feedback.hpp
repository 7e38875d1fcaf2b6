#pragma once
// What the player sees and feels around the hero when something happens to him: floating numbers and
// badges over his head, the screen's tint and the camera's shake. The heads-up display and the screen
// effects implement it; without one the player manager shows nothing of it.

#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

namespace burrow {

class IPlayerFeedback {
 public:
  virtual ~IPlayerFeedback() = default;

  // A damage number at the hero's head (world position), already formatted.
  virtual void ShowDamageBubble(std::string_view text, const glm::vec3& headPosition) = 0;
  virtual void ShowExperienceBubble(int32_t xp, const glm::vec3& headPosition) = 0;
  virtual void ShowLevelUpBadge(int32_t level, const glm::vec3& headPosition) = 0;
  // The red vignette and the camera shake of a blow.
  virtual void PlayDamageScreen() = 0;
  // The green vignette of healing.
  virtual void PlayHealScreen() = 0;

 protected:
  IPlayerFeedback() = default;
  IPlayerFeedback(const IPlayerFeedback&) = default;
  IPlayerFeedback& operator=(const IPlayerFeedback&) = default;
};

}  // namespace burrow
