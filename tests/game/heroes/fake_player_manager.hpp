#pragma once
// The scene's player manager as the heroes system sees it, recording every call into a shared
// event list so tests can check the order of what the player sees and hears.

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/heroes/i_player_manager.hpp"

namespace burrow::test {

class FakePlayerManager final : public IPlayerManager {
 public:
  explicit FakePlayerManager(std::vector<std::string>& events) : _events(events) {}

  bool IsMounted() const override { return mounted; }
  const GameObject* HeroObject() const override { return hero; }
  const GameObject* WormObject() const override { return worm; }
  glm::vec3 ActorInControlPosition() const override { return mounted ? wormPosition : heroPosition; }
  bool HasLockedOnTarget() const override { return lockedOn; }
  bool IsWormUnderground() const override { return wormUnderground; }

  void RespawnHero() override { _events.push_back("respawn"); }
  void OnDamaged(float amount) override { _events.push_back(fmt::format("damaged {0}", amount)); }
  void PlayLevelUp() override { _events.push_back("level up"); }
  void PlayLootCollected() override { _events.push_back("loot collected"); }

  bool mounted = false;
  const GameObject* hero = nullptr;
  const GameObject* worm = nullptr;
  glm::vec3 heroPosition{1.0f, 0.0f, 2.0f};
  glm::vec3 wormPosition{-3.0f, 0.0f, 4.0f};
  bool lockedOn = false;
  bool wormUnderground = false;

 private:
  std::vector<std::string>& _events;
};

}  // namespace burrow::test
