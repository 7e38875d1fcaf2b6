#pragma once
// Pools the ground markers that show where mortar shells will fall, by asset address, under the
// level's particle container. Every marker goes back under the address it was taken from, so
// levels may mix marker kinds freely.

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/mortar/mortar_hit_projection_controller.hpp"
#include "game/pools/addressable_pool_system.hpp"

namespace burrow {

class MortarHitProjectionSpawner final : public AddressablePoolSystem<MortarHitProjectionController> {
 public:
  // `particleFxParent` parents every marker made (null: the scene root); it must outlive the system.
  explicit MortarHitProjectionSpawner(Transform* particleFxParent);

  // Shows a marker of `assetAddress` at `position` (world), turned by `rotation` (Euler degrees),
  // covering `aoeRadius` around it, for `duration` seconds before its impact effect; taken from the
  // pool or made on first use (shown a frame later).
  void PlayFx(std::string_view assetAddress, const glm::vec3& position, float aoeRadius,
              const glm::vec3& rotation, float duration);
  // Back under the address the marker was taken from.
  void ReturnToPool(MortarHitProjectionController& marker);
};

}  // namespace burrow
