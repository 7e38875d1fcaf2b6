/*
 * Turns a launch request into a flying shell. The numbers are gathered in one reused shot record,
 * which is checked and repaired before any shell is touched. A shell from the pool is then fired
 * within the same call, while a missing one is requested and fired from a callback. Both paths end
 * in the same step, which places, arms and starts the shell.
 */
#include "game/mortar/mortar_system.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/log/debug.hpp"
#include "engine/scene/transform.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/mortar/mortar_hit_projection_spawner.hpp"

namespace burrow {
namespace {

bool IsFinite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

MortarSystem::MortarSystem(Transform* lootParent) : AddressablePoolSystem(lootParent) {}

// Until this has run both pointers are null, and Fire hands them to the shell as they stand.
void MortarSystem::Inject(Injector& in) {
  in(_heroesSystem);
  in(_mortarHitProjectionSpawner);
}

void MortarSystem::Launch(std::string_view prefabAddress, const glm::vec3& origin, const glm::vec3& target,
                          float landDelay, float damage, float aoeRadius) {
  _shot.prefabAddress.assign(prefabAddress);
  _shot.landDelay = landDelay;
  _shot.damage = damage;
  _shot.aoeRadius = aoeRadius;
  // The check may rewrite _shot, so both paths below must use its values, not the parameters: a
  // landDelay of -2 flies as 1.5.
  if (!CheckShot(_shot, origin, target)) return;
  if (PoolHas(_shot.prefabAddress)) {
    Fire(PoolGet(_shot.prefabAddress), origin, target, _shot);
    return;
  }
  // The system lives as long as the level's frames, so the shell made later still finds it.
  InstantiateNew(_shot.prefabAddress,
                 [this, origin, target, shot = _shot](MortarProjectileController& shell) {
                   // Works on captured copies, because another Launch may have overwritten _shot
                   // by the time the shell exists.
                   Fire(shell, origin, target, shot);
                 });
}

void MortarSystem::ReturnToPool(const std::string& prefabAddress, MortarProjectileController& shell) {
  PoolPut(prefabAddress, shell);
}

// Refuses what cannot be placed or looked up, and repairs bad numbers in `shot` itself; false
// means nothing may be fired.
bool MortarSystem::CheckShot(MortarShot& shot, const glm::vec3& origin, const glm::vec3& target) {
  const std::string& address = shot.prefabAddress;
  if (address.empty()) {
    if (FirstWarning(address, "address"))
      Debug::LogWarning("MortarSystem: a shell without a prefab address was not fired");
    return false;
  }
  if (!IsFinite(origin) || !IsFinite(target)) {
    if (FirstWarning(address, "position"))
      Debug::LogWarning(
          fmt::format("MortarSystem: shell '{0}' from ({1}, {2}, {3}) to ({4}, {5}, {6}) was not fired: "
                      "a position is not a finite point",
                      address, origin.x, origin.y, origin.z, target.x, target.y, target.z));
    return false;
  }
  // The finite test is needed beside the comparison: NaN <= 0 is false, so NaN would pass as a
  // valid time.
  if (!std::isfinite(shot.landDelay) || shot.landDelay <= 0.0f) {
    if (FirstWarning(address, "landDelay"))
      Debug::LogWarning(
          fmt::format("MortarSystem: shell '{0}' has landDelay {1}, not a positive number of seconds; "
                      "it flies {2} s",
                      address, shot.landDelay, FALLBACK_LAND_DELAY));
    shot.landDelay = FALLBACK_LAND_DELAY;
  }
  if (!std::isfinite(shot.damage) || shot.damage < 0.0f) {
    if (FirstWarning(address, "damage"))
      Debug::LogWarning(
          fmt::format("MortarSystem: shell '{0}' has damage {1}, not a finite amount of 0 or more; it "
                      "hurts nobody",
                      address, shot.damage));
    shot.damage = 0.0f;
  }
  if (!std::isfinite(shot.aoeRadius) || shot.aoeRadius < 0.0f) {
    if (FirstWarning(address, "aoeRadius"))
      Debug::LogWarning(
          fmt::format("MortarSystem: shell '{0}' has aoeRadius {1}, not a finite distance of 0 or more; "
                      "it hurts nobody",
                      address, shot.aoeRadius));
    shot.aoeRadius = 0.0f;
  }
  return true;
}

bool MortarSystem::FirstWarning(std::string_view address, std::string_view what) {
  // insert reports true only for a new key; the line break keeps address and kind apart within it.
  return _warned.insert(fmt::format("{0}\n{1}", address, what)).second;
}

void MortarSystem::Fire(MortarProjectileController& shell, const glm::vec3& origin, const glm::vec3& target,
                        const MortarShot& shot) {
  // The position must be set before StartArc, which takes the shell's current place as the launch
  // point.
  shell.transform().setPosition(origin);
  shell.Setup(*this, _heroesSystem, shot, target, _mortarHitProjectionSpawner);
  shell.StartArc();
}

}  // namespace burrow
