#pragma once
// Ranged enemies' artillery: fires a shell from the enemy to an aimed point on a high arc, with a
// ground marker under the impact for the whole flight; the shell hurts the hero on landing when he
// stands inside the impact radius and the worm is above ground. Shells are pooled by their asset
// address under the level's loot container.

#include <set>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/enemies/i_enemy_projectile_launcher.hpp"
#include "game/frame/injector.hpp"
#include "game/mortar/mortar_projectile_controller.hpp"
#include "game/mortar/mortar_shot.hpp"
#include "game/pools/addressable_pool_system.hpp"

namespace burrow {

class HeroesSystem;
class MortarHitProjectionSpawner;

class MortarSystem final : public AddressablePoolSystem<MortarProjectileController>,
                           public IEnemyProjectileLauncher {
 public:
  // Flight time of a shell whose enemy row gives none that can be flown (0, negative, NaN).
  static constexpr float FALLBACK_LAND_DELAY = 1.5f;

  // `lootParent` parents every shell made (null: the scene root); it must outlive the system.
  explicit MortarSystem(Transform* lootParent);

  void Inject(Injector& in) override;

  // Fires one shell from `origin` to `target` (world positions): taken from the pool under
  // `prefabAddress`, or made on first use and fired when it exists (a later frame). `landDelay` is
  // the flight in seconds, `damage` what the hero loses when caught, `aoeRadius` the impact's
  // horizontal reach. Bad tuning never stops the game: a flight time that is not a positive number
  // flies FALLBACK_LAND_DELAY, a damage or radius that is negative or not finite counts as 0, each
  // warned once per address; an empty address or a position that is not finite fires nothing.
  void Launch(std::string_view prefabAddress, const glm::vec3& origin, const glm::vec3& target,
              float landDelay, float damage, float aoeRadius);

  // A ranged enemy's throw: Launch with the row's numbers (the thrower itself changes nothing).
  void LaunchProjectile(const std::string& prefabAddress, const glm::vec3& origin, const glm::vec3& target,
                        float landDelay, float damage, float aoeRadius, IEnemyModel& model) override {
    static_cast<void>(model);
    Launch(prefabAddress, origin, target, landDelay, damage, aoeRadius);
  }

  // A shell that has landed (or was stopped) goes back under the address it was fired from.
  void ReturnToPool(const std::string& prefabAddress, MortarProjectileController& shell);

 private:
  bool CheckShot(MortarShot& shot, const glm::vec3& origin, const glm::vec3& target);
  // True the first time a kind of bad tuning is met for the address.
  bool FirstWarning(std::string_view address, std::string_view what);
  void Fire(MortarProjectileController& shell, const glm::vec3& origin, const glm::vec3& target,
            const MortarShot& shot);

  HeroesSystem* _heroesSystem = nullptr;
  MortarHitProjectionSpawner* _mortarHitProjectionSpawner = nullptr;
  // Each kind of bad tuning is told once per address: an enemy fires every few seconds.
  std::set<std::string, std::less<>> _warned;
  // Reused for every launch, so a warm launch copies the address into existing storage.
  MortarShot _shot;
};

}  // namespace burrow
